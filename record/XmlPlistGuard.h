#pragma once

// Walks an XML property list the way libplist 2.2's parser will, before it does, and refuses what
// would cost it too much: nesting that overflows its stack, too many nodes, entity-laden strings.
// It only judges, and says where libplist will read integers, which XmlIntegerNormaliser rewrites.

#include "PlistLimits.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class XmlPlistGuard {
public:
    // A stretch of the text by offsets, which fit 32 bits in a text of at most 64 MiB.
    struct Span {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };
    // An integer element: the text between its tags, and how many pieces of it libplist joins
    // into the number (comments left out, CDATA contents kept). Its pieces follow those of the
    // integers before it in Result::integerPieces.
    struct Integer {
        Span region;
        std::uint32_t pieceCount = 0;
    };

    struct Result {
        PlistVerdict verdict = PlistVerdict::Unparsable;
        // The deepest nesting of arrays and dictionaries met, the root counting as one.
        std::size_t depth = 0;
        // The nodes libplist will make, the root included.
        std::size_t elements = 0;
        // The integer elements libplist will read, in text order, and their pieces.
        std::vector<Integer> integers;
        std::vector<Span> integerPieces;
    };

    // A text larger than PlistLimits::kMaxFileBytes is refused unread.
    static Result check(std::string_view text);

private:
    enum class Container { Plist, Array, Dict };
    enum class Leaf { Integer, String, Other };
    enum class Step { Continue, Finished, Failed };

    explicit XmlPlistGuard(std::string_view text);

    Result run();
    Step markup();
    Step element(std::string_view name, bool isEmpty);
    Step openPlist(bool isEmpty);
    Step closePlist();
    Step closeContainer(std::string_view name);
    bool attach();
    Step addLeaf();
    Step addContainer(Container kind, bool isEmpty);
    PlistVerdict checkLimits() const;

    bool skipProcessingInstruction();
    bool skipCommentOrDoctype();
    bool readTagName(std::string_view& name, bool& isEmpty);
    bool readText(std::string_view name, bool skipLeadingSpace, Leaf leaf);
    void addTextPart(std::size_t begin, std::size_t end, bool isCdata, Leaf leaf);
    void addInteger(std::size_t regionBegin, std::size_t regionEnd);

    void skipSpace();
    void findChar(char wanted);
    void findString(std::string_view wanted, bool skipQuotes);
    void findAnyOf(std::string_view wanted, bool skipQuotes);
    bool skipQuoted();
    bool startsWith(std::size_t at, std::string_view prefix) const;

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::vector<Container> openTags_;
    std::vector<Container> parents_;
    bool hasRoot_ = false;
    bool hasContent_ = false;
    bool keyPending_ = false;
    bool tooCostly_ = false;
    std::size_t depth_ = 0;
    std::size_t elements_ = 0;
    std::uint64_t entityWork_ = 0;
    std::vector<Integer> integers_;
    std::vector<Span> integerPieces_;
    std::uint32_t pendingPieces_ = 0;
};

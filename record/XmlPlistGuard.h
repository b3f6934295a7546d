#pragma once

// Walks an XML property list the way libplist 2.2's parser will, before it does, and refuses what
// would cost it too much: nesting that overflows its stack, too many nodes, entity-laden strings.
// It also rewrites each integer's text in place as plain decimal, or as 0 when the text is not a
// decimal that fits 32 bits, so libplist's lenient number parsing never hands back a wrapped value.

#include "PlistLimits.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class XmlPlistGuard {
public:
    struct Result {
        PlistVerdict verdict = PlistVerdict::Unparsable;
        // The deepest nesting of arrays and dictionaries met, the root counting as one.
        std::size_t depth = 0;
        // The nodes libplist will make, the root included.
        std::size_t elements = 0;
    };

    // May change the text of integer elements, never their length or anything else.
    static Result prepare(std::string& text);

private:
    enum class Container { Plist, Array, Dict };
    enum class Leaf { Integer, String, Other };
    enum class Step { Continue, Finished, Failed };

    explicit XmlPlistGuard(std::string& text);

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
    void normaliseInteger(std::size_t regionBegin, std::size_t regionEnd);

    void skipSpace();
    void findChar(char wanted);
    void findString(std::string_view wanted, bool skipQuotes);
    void findAnyOf(std::string_view wanted, bool skipQuotes);
    bool skipQuoted();
    bool startsWith(std::size_t at, std::string_view prefix) const;

    std::string& text_;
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
    std::string integerText_;
};

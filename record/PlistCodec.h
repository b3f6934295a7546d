#pragma once

// Turns the drawing lists into XML property lists and property-list bytes back into the elements
// of their root array, through libplist. Bytes libplist 2.2 cannot read safely are refused first.

#include "ApplicationData.h"
#include "PlistLimits.h"
#include "StrokeRecord.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class PlistCodec {
public:
    // XML text made by libplist, released with libplist's own free function.
    class Xml {
    public:
        std::string_view text() const { return {text_.get(), size_}; }

    private:
        friend class PlistCodec;
        struct Free {
            void operator()(char* text) const;
        };
        Xml(char* text, std::size_t size) : text_(text), size_(size) {}

        std::unique_ptr<char, Free> text_;
        std::size_t size_;
    };

    struct Decoded {
        std::optional<ApplicationData> data;
        PlistVerdict verdict = PlistVerdict::Unparsable;
    };

    // An array of data elements, one per stroke, in list order.
    static std::optional<Xml> toXml(const PathList& paths);
    // An array of integer elements, one per pen number, in list order.
    static std::optional<Xml> toXml(const ColorList& colors);
    // Reads XML or binary ("bplist00") property lists; data is absent unless the root is an array.
    static Decoded fromBytes(std::string bytes);

private:
    static std::optional<Xml> serialised(void* root);
};

#pragma once

// Rewrites the text of each integer element of an XML property list the XML guard accepted, in
// place, as plain decimal, or as 0 when the text is not a decimal that fits 32 bits, so libplist
// 2.2's lenient number parsing never hands back a wrapped value.

#include "XmlPlistGuard.h"

#include <string>
#include <string_view>

class XmlIntegerNormaliser {
public:
    // found is the guard's result for this very text (one it refused names no integers). The
    // text keeps its length, and nothing outside the integers' regions changes.
    static void normalise(std::string& text, const XmlPlistGuard::Result& found);

private:
    static void rewrite(std::string& text, XmlPlistGuard::Span region, std::string_view number);
};

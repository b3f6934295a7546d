#pragma once

// The elements of a drawing file's root array as they were read: data elements as stroke bytes,
// integers as pen numbers, anything else as an element of another kind. The conversions keep one
// entry per element, so a stroke file and its colour file stay paired by index.

#include "StrokeRecord.h"

#include <cstdint>
#include <variant>
#include <vector>

class ApplicationData {
public:
    // A string, dictionary, nested array or any other element neither data nor integer.
    struct OtherKind {
        friend bool operator==(OtherKind, OtherKind) = default;
    };
    // An integer that does not fit a signed 32-bit value is read as 0, never wrapped.
    using Element = std::variant<StrokeBytes, std::int32_t, OtherKind>;

    std::vector<Element> elements;

    // An element that is not data reads as a stroke without points.
    PathList toPathList() const;
    // An element that is not an integer reads as 0.
    ColorList toColorList() const;

    friend bool operator==(const ApplicationData&, const ApplicationData&) = default;
};

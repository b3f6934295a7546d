#pragma once

// The answer of an operation that can fail with a reason: what it did (a T), or the Failure that
// says why it did not. The one result type of the layers below the application; an operation
// that answers nothing but whether it went well returns std::optional<Failure> (empty when done).

#include "Failure.h"

#include <optional>
#include <utility>
#include <variant>

template <class T> class Expected {
public:
    Expected(T value) : held_(std::move(value)) {}
    Expected(Failure failure) : held_(failure) {}
    static Expected failed(Failure failure) { return Expected(failure); }

    bool hasValue() const { return std::holds_alternative<T>(held_); }
    bool failed() const { return !hasValue(); }
    // Whether it went well and did exactly what.
    bool is(const T& what) const { return hasValue() && value() == what; }
    // Only when hasValue().
    const T& value() const& { return std::get<T>(held_); }
    // What was done, moved out (for a T that cannot be copied). Only when hasValue().
    T value() && { return std::get<T>(std::move(held_)); }
    // Present only when it failed.
    std::optional<Failure> error() const {
        if (const Failure* failure = std::get_if<Failure>(&held_))
            return *failure;
        return std::nullopt;
    }

    friend bool operator==(const Expected&, const Expected&) = default;

private:
    std::variant<T, Failure> held_;
};

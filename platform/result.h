/*
 * Carries either a value or the reason for a failure, and makes the caller test which it is before
 * using the value; Status does the same for work that has no value to give.
 */
#pragma once

#include "platform/check.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace platform {

struct Failure {
    std::string reason;
};

// A value, or the reason why there is none.
template <class Value> class [[nodiscard]] Result {
public:
    Result(Value value) : value_(std::move(value)) {}
    Result(Failure failure) : reason_(std::move(failure.reason)) {}

    explicit operator bool() const { return value_.has_value(); }
    const std::string& reason() const { return reason_; }

    Value& operator*() {
        check(value_.has_value(), "a result is looked at before it is used");
        return *value_;
    }
    Value* operator->() { return &**this; }

private:
    std::optional<Value> value_;
    // Empty on success, but a Failure may have an empty reason too, so only value_ tells the two
    // apart.
    std::string reason_;
};

using Status = Result<std::monostate>;
inline constexpr std::monostate success;

} // namespace platform

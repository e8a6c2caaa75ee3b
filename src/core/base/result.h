#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace quorlin {

// Why an operation gave no value, in words the user can be shown.
struct Failure {
    QString reason;
};

// A value, or the reason there is none: what new code returns where it
// would otherwise fill a `QString* error` beside an optional.
template <typename T> class Result {
public:
    Result(T value)
        : value_(std::move(value))
    {
    }
    Result(Failure failure)
        : reason_(std::move(failure.reason))
    {
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& operator*() const& { return *value_; }
    T& operator*() & { return *value_; }
    T&& operator*() && { return *std::move(value_); }
    const T* operator->() const { return &*value_; }
    // Empty while there is a value.
    const QString& reason() const { return reason_; }

private:
    std::optional<T> value_;
    QString reason_;
};

} // namespace quorlin

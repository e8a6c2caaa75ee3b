#pragma once

#include "core/text/text.h"

#include <QString>

#include <optional>

namespace quorlin {

// A value made from one rule text, made again only when the text changed:
// the steps ask for it once per name.
template <typename T> class MadeFromText {
public:
    template <typename Make> const T& operator()(const QString& text, Make make) const
    {
        if (!value_ || !same_as_copy(text, source_)) {
            source_ = text;
            value_ = make(text);
        }
        return *value_;
    }

private:
    mutable QString source_;
    mutable std::optional<T> value_;
};

} // namespace quorlin

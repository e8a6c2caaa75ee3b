#pragma once

#include "core/meta/file_metadata.h"
#include "core/text/text.h"

#include <QtGlobal>

#include <ctime>
#include <optional>
#include <string_view>

namespace quorlin {

// A moment broken down in the local time zone, with its microseconds.
struct LocalTime {
    std::tm tm {};
    int microseconds = 0;
};

// The local time of a Unix time; no value when the C library cannot convert it.
std::optional<LocalTime> local_time(qint64 unix_seconds, int microseconds);

// A photo's taken time as it stands, with no time zone applied.
LocalTime wall_clock_time(const TakenTime& taken);

// Formats a strftime-style pattern. %Y %m %d %H %M %S %f and %% are our own;
// the other C directives are passed to strftime one at a time. A directive
// outside the known set, or a single "%" at the end, rejects the pattern.
std::optional<Text> format_date_pattern(std::u32string_view pattern, const LocalTime& time);

} // namespace quorlin

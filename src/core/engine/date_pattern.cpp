#include "core/engine/date_pattern.h"

#include <QString>

namespace quorlin {

namespace {

// Directives handed to the C library (locale texts, week numbers, time zone).
constexpr std::u32string_view LIBRARY_DIRECTIVES = U"aAbBcCDeFgGhIjklnpPrRstTuUVwWxXyzZ";

void append_number(Text& out, qint64 value, int width)
{
    char32_t digits[24];
    int count = 0;
    const bool negative = value < 0;
    quint64 magnitude = negative ? 0 - quint64(value) : quint64(value);
    do {
        digits[count++] = char32_t(U'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        out.push_back(U'-');
    for (int i = count; i < width; ++i)
        out.push_back(U'0');
    while (count > 0)
        out.push_back(digits[--count]);
}

void append_library_directive(Text& out, char32_t directive, const std::tm& tm)
{
    const char format[3] = {'%', char(directive), '\0'};
    char buffer[256];
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &tm);
    // Zero is also what an empty expansion (such as %p in some locales) returns.
    out += to_text(QString::fromLocal8Bit(buffer, qsizetype(length)));
}

} // namespace

std::optional<LocalTime> local_time(qint64 unix_seconds, int microseconds)
{
    // The zone is read once: the process's TZ does not change while it runs.
    [[maybe_unused]] static const bool zone_read = (tzset(), true);
    const std::time_t t = static_cast<std::time_t>(unix_seconds);
    LocalTime result;
    if (localtime_r(&t, &result.tm) == nullptr)
        return std::nullopt;
    result.microseconds = microseconds;
    return result;
}

LocalTime wall_clock_time(const TakenTime& taken)
{
    LocalTime result;
    std::tm& tm = result.tm;
    tm.tm_year = taken.year - 1900;
    tm.tm_mon = taken.month - 1;
    tm.tm_mday = taken.day;
    tm.tm_hour = taken.hour;
    tm.tm_min = taken.minute;
    tm.tm_sec = taken.second;
    // Weekday and day of the year, for the directives that show them.
    std::tm normalised = tm;
    if (timegm(&normalised) != -1) {
        tm.tm_wday = normalised.tm_wday;
        tm.tm_yday = normalised.tm_yday;
    }
    result.microseconds = taken.microseconds;
    return result;
}

std::optional<Text> format_date_pattern(std::u32string_view pattern, const LocalTime& time)
{
    const std::tm& tm = time.tm;
    Text out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char32_t c = pattern[i];
        if (c != U'%') {
            out.push_back(c);
            continue;
        }
        if (++i == pattern.size())
            return std::nullopt;
        const char32_t directive = pattern[i];
        switch (directive) {
        case U'Y': append_number(out, qint64(tm.tm_year) + 1900, 4); break;
        case U'm': append_number(out, tm.tm_mon + 1, 2); break;
        case U'd': append_number(out, tm.tm_mday, 2); break;
        case U'H': append_number(out, tm.tm_hour, 2); break;
        case U'M': append_number(out, tm.tm_min, 2); break;
        case U'S': append_number(out, tm.tm_sec, 2); break;
        case U'f': append_number(out, time.microseconds, 6); break;
        case U'%': out.push_back(U'%'); break;
        default:
            if (LIBRARY_DIRECTIVES.find(directive) == std::u32string_view::npos)
                return std::nullopt;
            append_library_directive(out, directive, tm);
        }
    }
    return out;
}

} // namespace quorlin

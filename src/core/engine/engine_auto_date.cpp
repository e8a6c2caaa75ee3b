#include "core/engine/date_pattern.h"
#include "core/engine/rename_engine.h"
#include "core/fs/file_status.h"

#include <array>
#include <chrono>

namespace quorlin {

namespace {

// The named date formats: an English and a Chinese key for each pattern,
// the pattern given as its directive letters, joined by the separator.
struct DateFormat {
    std::u32string_view english;
    std::u32string_view chinese;
    std::u32string_view directives;
};

constexpr std::array<DateFormat, 17> DATE_FORMATS {{
    {U"DMY", U"日月年", U"dmY"},
    {U"MDY", U"月日年", U"mdY"},
    {U"YMD", U"年月日", U"Ymd"},
    {U"YDM", U"年日月", U"Ydm"},
    {U"DYM", U"日年月", U"dYm"},
    {U"MYD", U"月年日", U"mYd"},
    {U"DMYHMS", U"日月年时分秒", U"dmYHMS"},
    {U"MDYHMS", U"月日年时分秒", U"mdYHMS"},
    {U"YMDHMS", U"年月日时分秒", U"YmdHMS"},
    {U"Y", U"年", U"Y"},
    {U"M", U"月", U"m"},
    {U"D", U"日", U"d"},
    {U"YM", U"年月", U"Ym"},
    {U"MD", U"月日", U"md"},
    {U"HMS", U"时分秒", U"HMS"},
    {U"HM", U"时分", U"HM"},
    {U"H", U"时", U"H"},
}};

const DateFormat* find_date_format(std::u32string_view key)
{
    for (const DateFormat& format : DATE_FORMATS) {
        if (key == format.english || key == format.chinese)
            return &format;
    }
    return nullptr;
}

Text pattern_of(const DateFormat& format, const Text& separator)
{
    Text pattern;
    for (std::size_t i = 0; i < format.directives.size(); ++i) {
        if (i > 0)
            pattern += separator;
        pattern.push_back(U'%');
        pattern.push_back(format.directives[i]);
    }
    return pattern;
}

// The date text D, or no value when a table pattern is rejected (a
// separator holding a bad directive), which leaves the name unchanged.
std::optional<Text> date_text(const RenameRules& rules, const LocalTime& time)
{
    if (!rules.auto_date_custom.isEmpty()) {
        if (auto custom = format_date_pattern(to_text(rules.auto_date_custom), time))
            return custom;
    }
    const Text format = to_text(rules.auto_date_format);
    if (const DateFormat* named = find_date_format(format))
        return format_date_pattern(pattern_of(*named, to_text(rules.auto_date_sep)), time);
    if (auto typed = format_date_pattern(format, time))
        return typed;
    return format_date_pattern(U"%Y%m%d", time);
}

FileTime current_time()
{
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    const auto whole = floor<seconds>(now);
    return {whole.count(), int(duration_cast<nanoseconds>(now - whole).count())};
}

constexpr int TAKEN_MODE = 4;

// The moment the mode names (the time taken falls back to the modification time).
FileTime source_time(const EntryStatus& status, int mode)
{
    switch (mode) {
    case 1:
    case TAKEN_MODE: return status.modified;
    case 2: return status.accessed;
    case 3: return current_time();
    default: return status.created;
    }
}

} // namespace

Text RenameEngine::_format_date(qint64 unix_seconds, int microseconds) const
{
    const auto time = local_time(unix_seconds, microseconds);
    if (!time)
        return {};
    return date_text(rules, *time).value_or(Text());
}

Text RenameEngine::_apply_auto_date(const Text& text, const QString& filepath) const
{
    const RenameRules& r = rules;
    const bool placed = r.auto_date_pos >= 1 && r.auto_date_pos <= 3;
    if (r.auto_date_pos == 0 || (!placed && !r.auto_date_center))
        return text;
    // Every source, the current time included, needs the entry to be there.
    const EntryStatus status = status_of(filepath, false);
    if (!status.ok())
        return text;
    std::optional<LocalTime> time;
    if (r.auto_date_mode == TAKEN_MODE) {
        const auto metadata = metadata_of(filepath, status, PHOTO_METADATA);
        if (!metadata)
            return text;
        if (metadata->photo.taken)
            time = wall_clock_time(*metadata->photo.taken);
        else
            notes_.taken_missing = true;
    }
    if (!time) {
        const FileTime moment = source_time(status, r.auto_date_mode);
        time = local_time(moment.seconds, moment.nanoseconds / 1000);
    }
    if (!time)
        return text;
    const auto date = date_text(r, *time);
    if (!date)
        return text;

    const Text connector = to_text(r.auto_date_connect);
    if (r.auto_date_center) {
        const qint64 length = qint64(text.size());
        const qint64 at = std::max<qint64>(r.auto_date_distance, 0);
        if (at >= length)
            return text + connector + *date;
        return text.substr(0, std::size_t(at)) + connector + *date + connector + text.substr(std::size_t(at));
    }
    switch (r.auto_date_pos) {
    case 1: return *date + connector + text;
    case 2: return text + connector + *date;
    default: return *date;
    }
}

} // namespace quorlin

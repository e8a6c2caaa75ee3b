#include "core/engine/rename_engine.h"

#include "core/engine/regex_cache.h"
#include "core/fs/file_status.h"
#include "core/fs/paths.h"
#include "core/text/unicode_text.h"

namespace quorlin {

RenameEngine::RenameEngine()
    : regex_cache_(std::make_unique<RegexCache>())
{
}

RenameEngine::~RenameEngine() = default;

void RenameEngine::reset_counter()
{
    pass_counter_ = 0;
}

namespace {

// `s` as the engine's text, in `room`'s storage when it is large enough.
Text text_of(QStringView s, Text room = {})
{
    const char16_t* units = s.utf16();
    const std::size_t size = std::size_t(s.size());
    // Widened in one pass that also looks for surrogates; a name rarely has
    // one, and then it is converted again pair by pair.
    room.resize(size);
    char16_t surrogate_bits = 0;
    for (std::size_t i = 0; i < size; ++i) {
        surrogate_bits |= char16_t((units[i] & 0xF800) == 0xD800);
        room[i] = units[i];
    }
    if (surrogate_bits != 0) {
        room.clear();
        unicode::append_utf16(units, size, room);
    }
    return room;
}

// `t` in UTF-16 at `out`, which has room for two units per character.
char16_t* write_utf16(const Text& t, char16_t* out)
{
    // Names rarely hold a character beyond the first plane: narrowed
    // without a branch, written again with pairs only when one was met.
    bool beyond_bmp = false;
    char16_t* narrowed = out;
    for (char32_t c : t) {
        beyond_bmp |= c >= 0x10000 && c <= 0x10FFFF;
        *narrowed++ = char16_t(c);
    }
    if (!beyond_bmp)
        return narrowed;
    for (char32_t c : t) {
        if (c >= 0x10000 && c <= 0x10FFFF) {
            *out++ = QChar::highSurrogate(c);
            *out++ = QChar::lowSurrogate(c);
        } else {
            *out++ = char16_t(c);
        }
    }
    return out;
}

} // namespace

std::optional<FileMetadata> RenameEngine::metadata_of(
    const QString& filepath, const EntryStatus& status, MetadataKinds kinds) const
{
    // Only regular files: opening a pipe or a device could block.
    if (!status.ok() || !status.is_regular) {
        FileMetadata nothing;
        nothing.read = kinds;
        return nothing;
    }
    const MetadataKey identity {status.device, status.inode, status.size, status.modified};
    if (auto found = metadata_cache->find(identity, kinds))
        return found;
    if (metadata_reading == MetadataReading::Deferred) {
        notes_.metadata_pending = true;
        notes_.identity = identity;
        notes_.wanted |= kinds;
        return std::nullopt;
    }
    return metadata_cache->read(filepath, identity, kinds);
}

bool RenameEngine::regex_on_whole_name() const
{
    return rules.regex_enabled && rules.regex_include_ext && !rules.regex_pattern.isEmpty();
}

// Called for every previewed row on every edit: one conversion in, one out.
QStringView RenameEngine::new_name(const QString& filepath, qint64 index) const
{
    notes_ = {};
    QStringView file_name = path_syntax.file_name(filepath);
    // 包含扩展名: the regex sees the whole name; the other steps the parts of its result.
    QString regex_result;
    if (regex_on_whole_name()) {
        regex_result = from_text(_apply_regex(text_of(file_name)));
        file_name = regex_result;
    }
    const qsizetype ext_start = rule_extension_start(file_name);
    Text name = _apply_rules(text_of(file_name.left(ext_start), std::move(name_buffer_)), filepath, index);
    const QStringView kept_ext = file_name.mid(ext_start);
    // Without extension rules the extension is copied as it stands.
    const Text ext = rules.ext_enabled ? _apply_ext_rules(text_of(kept_ext)) : Text();
    // Written once into room kept from name to name, then copied: cheaper
    // than measuring the UTF-16 length first.
    const std::size_t room = 2 * (name.size() + ext.size()) + std::size_t(kept_ext.size());
    if (utf16_buffer_.size() < room)
        utf16_buffer_.resize(room);
    char16_t* const start = utf16_buffer_.data();
    char16_t* at = write_utf16(name, start);
    if (rules.ext_enabled)
        at = write_utf16(ext, at);
    else
        at = std::copy(kept_ext.utf16(), kept_ext.utf16() + kept_ext.size(), at);
    name_buffer_ = std::move(name);
    return QStringView(start, at - start);
}

// The steps that _apply_rules hands the path.
bool RenameEngine::reads_whole_path() const
{
    const RenameRules& r = rules;
    return (r.name_enabled && r.name_mode == 4) || r.auto_date_enabled || r.folder_name_enabled;
}

Text RenameEngine::_apply_rules(Text text, const QString& filepath, qint64 index) const
{
    const RenameRules& r = rules;
    if (r.regex_enabled && !r.regex_pattern.isEmpty() && !r.regex_include_ext)
        text = _apply_regex(std::move(text));
    if (r.name_enabled)
        text = _apply_name(std::move(text), filepath);
    if (r.replace_enabled && !r.replace_find.isEmpty())
        text = _apply_replace(std::move(text));
    if (r.case_enabled)
        text = _apply_case(std::move(text));
    if (r.remove_enabled)
        text = _apply_remove(std::move(text));
    if (r.move_enabled)
        text = _apply_move_copy(std::move(text));
    if (r.add_enabled)
        text = _apply_add(std::move(text));
    if (r.auto_date_enabled)
        text = _apply_auto_date(text, filepath);
    if (r.folder_name_enabled)
        text = _apply_folder_name(text, filepath);
    if (r.numbering_enabled)
        text = _apply_numbering(std::move(text), index);
    return text;
}

} // namespace quorlin

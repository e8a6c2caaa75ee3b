#include "core/rename_engine.h"

#include "core/regex_cache.h"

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

QString file_name_of(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

NameParts split_file_name(const QString& file_name)
{
    const qsizetype dot = file_name.lastIndexOf(u'.');
    if (dot < 0 || file_name.startsWith(u'.'))
        return {file_name, QString()};
    return {file_name.left(dot), file_name.mid(dot)};
}

QString RenameEngine::preview_rename(const QString& filepath, qint64 index) const
{
    const NameParts parts = split_file_name(file_name_of(filepath));
    const Text name = _apply_rules(to_text(parts.name), filepath, index);
    return from_text(name) + from_text(_apply_ext_rules(to_text(parts.ext)));
}

Text RenameEngine::_apply_rules(const Text& name, const QString& filepath, qint64 index) const
{
    const RenameRules& r = rules;
    Text text = name;
    if (r.regex_enabled && !r.regex_pattern.isEmpty())
        text = _apply_regex(text);
    if (r.name_enabled)
        text = _apply_name(text);
    if (r.replace_enabled && !r.replace_find.isEmpty())
        text = _apply_replace(text);
    if (r.case_enabled)
        text = _apply_case(text);
    if (r.remove_enabled)
        text = _apply_remove(text);
    if (r.move_enabled)
        text = _apply_move_copy(text);
    if (r.add_enabled)
        text = _apply_add(text);
    if (r.auto_date_enabled)
        text = _apply_auto_date(text, filepath);
    if (r.folder_name_enabled)
        text = _apply_folder_name(text, filepath);
    if (r.numbering_enabled)
        text = _apply_numbering(text, index);
    return text;
}

} // namespace quorlin

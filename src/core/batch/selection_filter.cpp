#include "core/batch/selection_filter.h"

#include "core/engine/rename_engine.h"
#include "core/fs/paths.h"
#include "core/text/case_mapping.h"

namespace quorlin {

SelectionFilter::SelectionFilter(const FilterSettings& settings)
    : settings_(settings)
{
    QString pattern = settings.pattern.trimmed();
    pattern.replace(u',', u';');
    for (const QString& piece : pattern.split(u';')) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            pieces_.emplace_back(fold(to_text(trimmed)));
        accepts_all_ |= trimmed == u"*";
    }
    accepts_all_ = (accepts_all_ || pieces_.empty()) && settings.show_files && settings.show_folders
        && settings.min_name_len <= 0 && settings.max_name_len <= 0 && settings.min_path_len <= 0
        && settings.max_path_len <= 0;
}

Text SelectionFilter::fold(const Text& text) const
{
    // Full lower-casing, as everywhere else in the program: one character
    // may become several, and a final sigma lowers to its final form.
    return settings_.case_sensitive ? text : case_mapping::lower(text);
}

bool SelectionFilter::accepts(const QString& path, PathKind kind) const
{
    if (accepts_all_)
        return true;
    if (kind == PathKind::File && !settings_.show_files)
        return false;
    if (kind == PathKind::Folder && !settings_.show_folders)
        return false;

    const QString name = file_name_of(path);
    if (!pieces_.empty()) {
        const Text subject = fold(to_text(name));
        bool any = false;
        for (const WildcardPattern& piece : pieces_) {
            if (piece.matches(subject)) {
                any = true;
                break;
            }
        }
        if (!any)
            return false;
    }

    const qsizetype name_len = code_point_length(name);
    const qsizetype path_len = code_point_length(path);
    if (settings_.min_name_len > 0 && name_len < settings_.min_name_len)
        return false;
    if (settings_.max_name_len > 0 && name_len > settings_.max_name_len)
        return false;
    if (settings_.min_path_len > 0 && path_len < settings_.min_path_len)
        return false;
    if (settings_.max_path_len > 0 && path_len > settings_.max_path_len)
        return false;
    return true;
}

} // namespace quorlin

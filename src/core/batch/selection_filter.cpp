#include "core/batch/selection_filter.h"

#include "core/engine/rename_engine.h"
#include "core/fs/paths.h"
#include "core/text/case_mapping.h"

#include <algorithm>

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
    has_length_bounds_ = settings.min_name_len > 0 || settings.max_name_len > 0 || settings.min_path_len > 0
        || settings.max_path_len > 0;
    accepts_all_ = (accepts_all_ || pieces_.empty()) && settings.show_files && settings.show_folders
        && !has_length_bounds_;
}

Text SelectionFilter::fold(Text text) const
{
    // Full lower-casing, as everywhere else in the program: one character
    // may become several, and a final sigma lowers to its final form.
    return settings_.case_sensitive ? text : case_mapping::lower(std::move(text));
}

bool SelectionFilter::accepts(const QString& path, PathKind kind) const
{
    if (accepts_all_)
        return true;
    if (kind == PathKind::File && !settings_.show_files)
        return false;
    if (kind == PathKind::Folder && !settings_.show_folders)
        return false;

    const QStringView name = platform::path_syntax().file_name(path);
    if (!pieces_.empty()) {
        // One buffer per thread, kept from row to row: a pass over a large
        // table allocates nothing per row (case mapping works in place).
        thread_local Text subject;
        subject.clear();
        for (qsizetype i = 0; i < name.size(); ++i) {
            char32_t c = name[i].unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate())
                c = QChar::surrogateToUcs4(char16_t(c), name[++i].unicode());
            subject.push_back(c);
        }
        subject = fold(std::move(subject));
        if (std::none_of(pieces_.cbegin(), pieces_.cend(),
                [](const WildcardPattern& piece) { return piece.matches(subject); }))
            return false;
    }
    if (!has_length_bounds_)
        return true;

    const qsizetype name_len = code_point_length(name.toString());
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

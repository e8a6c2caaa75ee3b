#include "core/engine/rename_engine.h"

#include <vector>

namespace quorlin {

namespace {

// The non-empty folder names of the path's folder part, outermost first.
std::vector<Text> folder_names(const Text& path, const PathSyntax& syntax)
{
    std::size_t end = path.size();
    while (end > 0 && !syntax.is_separator(path[end - 1]))
        --end;
    std::vector<Text> names;
    const std::size_t root = syntax.root_length(path);
    std::size_t start = root;
    for (std::size_t i = root; i <= end; ++i) {
        if (i == end || syntax.is_separator(path[i])) {
            if (i > start)
                names.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    return names;
}

} // namespace

Text RenameEngine::_apply_folder_name(const Text& text, const QString& filepath) const
{
    const RenameRules& r = rules;
    if (r.folder_name_pos != 1 && r.folder_name_pos != 2)
        return text;
    const std::vector<Text> names = folder_names(to_text(filepath), path_syntax);
    const std::size_t levels = std::size_t(std::max(r.folder_name_levels, 0));
    const std::size_t first = names.size() > levels ? names.size() - levels : 0;
    const Text separator = to_text(r.folder_name_separator);
    Text folders;
    for (std::size_t i = first; i < names.size(); ++i) {
        if (i > first)
            folders += separator;
        folders += names[i];
    }
    return r.folder_name_pos == 1 ? folders + separator + text : text + separator + folders;
}

} // namespace quorlin

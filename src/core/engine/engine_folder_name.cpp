#include "core/engine/rename_engine.h"

#include <vector>

namespace quorlin {

namespace {

bool is_separator(char32_t c)
{
    return c == U'/' || c == U'\\';
}

// Length of the root at the start of a path: "/" , a drive ("C:" with or
// without its separator) or a share ("\\server\share"). A root has no last
// component, so levels above it add nothing.
std::size_t root_length(const Text& path)
{
    if (path.size() >= 2 && path[1] == U':'
        && ((path[0] >= U'A' && path[0] <= U'Z') || (path[0] >= U'a' && path[0] <= U'z')))
        return path.size() > 2 && is_separator(path[2]) ? 3 : 2;
    if (path.size() >= 2 && is_separator(path[0]) && is_separator(path[1])) {
        std::size_t at = 2;
        for (int part = 0; part < 2; ++part) {
            while (at < path.size() && !is_separator(path[at]))
                ++at;
            if (part == 0 && at < path.size())
                ++at;
        }
        return at;
    }
    return !path.empty() && is_separator(path[0]) ? 1 : 0;
}

// The non-empty folder names of the path's folder part, outermost first.
std::vector<Text> folder_names(const Text& path)
{
    std::size_t end = path.size();
    while (end > 0 && !is_separator(path[end - 1]))
        --end;
    std::vector<Text> names;
    const std::size_t root = root_length(path);
    std::size_t start = root;
    for (std::size_t i = root; i <= end; ++i) {
        if (i == end || is_separator(path[i])) {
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
    const std::vector<Text> names = folder_names(to_text(filepath));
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

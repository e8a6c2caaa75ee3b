#include "core/base/path_syntax.h"

#include <algorithm>

namespace quorlin {

qsizetype PathSyntax::last_separator(QStringView path) const
{
    qsizetype last = -1;
    for (char16_t separator : separators)
        last = std::max(last, path.lastIndexOf(QChar(separator)));
    return last;
}

std::size_t PathSyntax::root_length(std::u32string_view path) const
{
    if (drive_and_share_roots) {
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
    }
    return !path.empty() && is_separator(path[0]) ? 1 : 0;
}

} // namespace quorlin

#include "core/fs/paths.h"

namespace quorlin {

QString join_path(const QString& folder, const QString& name)
{
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

QString path_file_name(const QString& path)
{
    return path_file_name_view(path).toString();
}

QStringView path_file_name_view(QStringView path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return platform::path_syntax().file_name(path);
}

QString folder_with_separator(const QString& path)
{
    return path.left(platform::path_syntax().last_separator(path) + 1);
}

QString path_folder(const QString& path)
{
    return path.left(path_folder_view(path).size());
}

QStringView path_folder_view(QStringView path)
{
    const qsizetype cut = platform::path_syntax().last_separator(path);
    return cut <= 0 ? path.left(cut + 1) : path.left(cut);
}

bool joins_back(QStringView path)
{
    const qsizetype cut = platform::path_syntax().last_separator(path);
    return cut >= 0 && cut + 1 < path.size() && path.at(cut) == u'/'
        && (cut == 0 || path.at(cut - 1) != u'/');
}

bool hidden_below(const QString& root, const QString& path)
{
    const qsizetype start = path.startsWith(root) ? root.size() : 0;
    const PathSyntax& syntax = platform::path_syntax();
    for (qsizetype i = start; i < path.size(); ++i) {
        const bool component_start = i == 0 || syntax.is_separator(path.at(i - 1).unicode());
        if (component_start && path.at(i) == u'.')
            return true;
    }
    return false;
}

QString file_name_of(const QString& path, const PathSyntax& syntax)
{
    return syntax.file_name(path).toString();
}

namespace {
// A dot is one unit in both encodings and never part of a longer character.
template <typename Char> std::size_t extension_start(const Char* name, std::size_t size)
{
    if (size == 0 || name[0] == Char('.'))
        return size;
    for (std::size_t at = size - 1; at > 0; --at) {
        if (name[at] == Char('.'))
            return at;
    }
    return size;
}
} // namespace

qsizetype rule_extension_start(QStringView file_name)
{
    return qsizetype(extension_start(file_name.utf16(), std::size_t(file_name.size())));
}

std::size_t rule_extension_start(std::string_view file_name)
{
    return extension_start(file_name.data(), file_name.size());
}

NameParts split_file_name(const QString& file_name)
{
    const qsizetype ext = rule_extension_start(file_name);
    return {file_name.left(ext), file_name.mid(ext)};
}

namespace {
qsizetype table_extension_dot(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0)
        return -1;
    for (qsizetype i = 0; i < dot; ++i) {
        if (name.at(i) != u'.')
            return dot;
    }
    return -1;
}
} // namespace

QString file_extension(const QString& name)
{
    const qsizetype dot = table_extension_dot(name);
    return dot < 0 ? QString() : name.mid(dot);
}

QString file_stem(const QString& name)
{
    const qsizetype dot = table_extension_dot(name);
    return dot < 0 ? name : name.left(dot);
}

} // namespace quorlin

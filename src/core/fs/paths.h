#pragma once

#include "core/base/platform.h"

#include <QString>
#include <QStringView>

#include <string_view>

namespace quorlin {

// Paths as text; nothing here looks at the disk. Folders are joined with
// "/", and split where this system's path syntax separates them.

// A folder path as given, the separator unless it already ends with one, and the name.
QString join_path(const QString& folder, const QString& name);

// The last component of a path, separators at its end ignored ("/a/b/" -> "b").
QString path_file_name(const QString& path);
QStringView path_file_name_view(QStringView path);

// The path without its last component, the separator kept ("/a/b" -> "/a/", "b" -> "").
QString folder_with_separator(const QString& path);

// The folder that holds the entry, without a separator at its end unless it
// is the root ("/a/b" -> "/a", "/b" -> "/", "b" -> "").
QString path_folder(const QString& path);
QStringView path_folder_view(QStringView path);

// True when join_path(path_folder(path), path_file_name(path)) gives `path`
// back, so that the path itself can stand for the two joined.
bool joins_back(QStringView path);

// True when `path` or a folder between `root` and it is hidden on this
// system (its name starts with a dot).
bool hidden_below(const QString& root, const QString& path);

// The text after the last separator; empty when the path ends with one.
QString file_name_of(const QString& path, const PathSyntax& syntax = platform::path_syntax());

// A file name's extension has two rules; they differ only for names that
// start with a dot. Both stay, because saved rule sets rely on the first and
// the type column, type sort and name tools on the second.

// The rename rules': no extension when the name starts with a dot
// (".config.json" is all name); otherwise from the last dot ("a." -> ".").
// Where the extension starts, or the length when there is none; the same
// place in a name's UTF-16 units and in its UTF-8 bytes.
qsizetype rule_extension_start(QStringView file_name);
std::size_t rule_extension_start(std::string_view file_name);
// Splits a file name into name part and extension part (dot included).
struct NameParts {
    QString name;
    QString ext;
};
NameParts split_file_name(const QString& file_name);

// The file table's: a dot counts only when something other than dots stands
// before it (".config.json" -> ".json", "..x" -> none).
// The extension with its dot ("a.tar.gz" -> ".gz"), or empty.
QString file_extension(const QString& name);
// The name without file_extension().
QString file_stem(const QString& name);

} // namespace quorlin

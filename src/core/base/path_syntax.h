#pragma once

#include <QStringView>

#include <string_view>

namespace quorlin {

// How a system writes paths: which characters separate folders, and whether
// a path may begin with a drive ("C:") or a share ("\\server\share").
struct PathSyntax {
    std::u16string_view separators;
    bool drive_and_share_roots = false;

    bool is_separator(char32_t c) const
    {
        return c < 0x80 && separators.find(char16_t(c)) != separators.npos;
    }
    // Where the last separator of `path` stands, or -1.
    qsizetype last_separator(QStringView path) const;
    bool contains_separator(QStringView text) const { return last_separator(text) >= 0; }
    // The text after the last separator.
    QStringView file_name(QStringView path) const { return path.mid(last_separator(path) + 1); }
    // Length of the root at the start of `path` ("/", "C:", "C:\", "\\server\share"),
    // which has no last component.
    std::size_t root_length(std::u32string_view path) const;
};

inline constexpr PathSyntax POSIX_PATHS {u"/", false};
inline constexpr PathSyntax WINDOWS_PATHS {u"/\\", true};

} // namespace quorlin

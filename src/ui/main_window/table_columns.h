#pragma once

#include <QString>
#include <Qt>

#include <array>

namespace quorlin {

// The file table's columns, shared by every area of the window.
enum TableColumn {
    COLUMN_NAME = 0,
    COLUMN_NEW_NAME = 1,
    COLUMN_SIZE = 2,
    COLUMN_TYPE = 3,
    COLUMN_CREATED = 4,
    COLUMN_MODIFIED = 5,
    COLUMN_LENGTH = 6,
    COLUMN_STATUS = 7,
    COLUMN_COUNT = 8,
};

const std::array<QString, COLUMN_COUNT>& column_headers();

// The new-name cell's role for the row's name as that cell shows it
// unchanged: with the folder sign also once a rename has left the name
// column without it.
inline constexpr int UNCHANGED_NAME_ROLE = Qt::UserRole + 1;

// Column 0 of a folder row starts with this.
QString folder_sign();

} // namespace quorlin

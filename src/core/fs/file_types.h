#pragma once

#include <QHash>
#include <QString>

namespace quorlin {

// Lower-case extension with its dot -> the type shown in the table.
extern const QHash<QString, QString> FILE_TYPE_MAP;

// Sizes above this are not shown when a row is added, and end a folder measurement.
inline constexpr qint64 SIZE_LIMIT = 104857600;

// "1.5 KB": one decimal, units B to TB.
QString format_size(qint64 bytes);

QString get_file_type_description(const QString& name);

} // namespace quorlin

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

// The extension of a file name with its dot ("a.tar.gz" -> ".gz"), or empty.
// A dot counts only when something other than dots stands before it.
QString file_extension(const QString& name);

// The name without file_extension().
QString file_stem(const QString& name);

QString get_file_type_description(const QString& name);

} // namespace quorlin

#pragma once

#include <QString>
#include <QStringList>

namespace quorlin {

// Sizes above this are not shown when a row is added, and end a folder measurement.
inline constexpr qint64 SIZE_LIMIT = 104857600;

// "1.5 KB": one decimal, units B to TB.
QString format_size(qint64 bytes);

// The type of file `name` names, by its extension, in the interface language.
QString get_file_type_description(const QString& name);

// Every type name of a known extension, in the interface language.
QStringList known_file_types();

} // namespace quorlin

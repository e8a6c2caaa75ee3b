#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

namespace quorlin {

// Appends `bytes` to a record being built: without the general insertion's
// checks, which cost more than the copy for a few bytes.
void append_bytes(QByteArray& out, QByteArrayView bytes);

// Appends `text` in UTF-8 exactly as QString::toUtf8() gives it, written
// straight into `out`.
void append_utf8(QByteArray& out, QStringView text);

} // namespace quorlin

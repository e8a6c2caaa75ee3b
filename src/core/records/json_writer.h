#pragma once

#include <QByteArray>
#include <QStringView>

namespace quorlin {

// Appends `text` as a JSON string in UTF-8. Only the quotation mark, the
// backslash and the control characters are escaped (\b \f \n \r \t, the
// others as \u00xx); every other character is written as it is.
void append_json_string(QByteArray& out, QStringView text);

} // namespace quorlin

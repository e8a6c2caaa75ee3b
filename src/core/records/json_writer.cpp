#include "core/records/json_writer.h"

#include "core/text/utf8_bytes.h"

namespace quorlin {

namespace {

bool needs_escape(char16_t c)
{
    return c < 0x20 || c == u'"' || c == u'\\';
}

void append_escape(QByteArray& out, char16_t c)
{
    static constexpr char HEX[] = "0123456789abcdef";
    switch (c) {
    case u'"': out += "\\\""; break;
    case u'\\': out += "\\\\"; break;
    case u'\b': out += "\\b"; break;
    case u'\f': out += "\\f"; break;
    case u'\n': out += "\\n"; break;
    case u'\r': out += "\\r"; break;
    case u'\t': out += "\\t"; break;
    default:
        out += "\\u00";
        out += HEX[c >> 4];
        out += HEX[c & 0xf];
    }
}

} // namespace

void append_json_string(QByteArray& out, QStringView text)
{
    // The text between two characters that need an escape goes in one piece.
    out += '"';
    const char16_t* units = text.utf16();
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!needs_escape(units[i]))
            continue;
        append_utf8(out, text.sliced(start, i - start));
        append_escape(out, units[i]);
        start = i + 1;
    }
    append_utf8(out, text.sliced(start));
    out += '"';
}

} // namespace quorlin

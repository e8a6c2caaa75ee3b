#include "core/names/name_conversion.h"

#include "core/fs/file_types.h"
#include "core/fs/paths.h"
#include "core/text/case_mapping.h"
#include "core/text/text.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

constexpr char32_t IDEOGRAPHIC_SPACE = 0x3000;
constexpr char32_t WIDTH_OFFSET = 0xFEE0;

Text convert_width(Text text, WidthConversion width)
{
    for (char32_t& c : text) {
        if (width == WidthConversion::ToHalfWidth) {
            if (c == IDEOGRAPHIC_SPACE)
                c = U' ';
            else if (c >= 0xFF01 && c <= 0xFF5E)
                c -= WIDTH_OFFSET;
        } else if (width == WidthConversion::ToFullWidth) {
            if (c == U' ')
                c = IDEOGRAPHIC_SPACE;
            else if (c >= 0x21 && c <= 0x7E)
                c += WIDTH_OFFSET;
        }
    }
    return text;
}

Text convert_case(const Text& name, CaseConversion letter_case)
{
    switch (letter_case) {
    case CaseConversion::None: return name;
    case CaseConversion::Upper: return case_mapping::upper(name);
    case CaseConversion::Lower: return case_mapping::lower(name);
    case CaseConversion::Title: return case_mapping::title_words(name);
    }
    return name;
}

// Removes every `open` with the shortest run up to the next `close`, left
// to right; an opening without a closing after it stays.
QString remove_enclosed(const QString& s, QChar open, QChar close)
{
    QString out;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype start = s.indexOf(open, pos);
        if (start < 0)
            break;
        const qsizetype end = s.indexOf(close, start + 1);
        if (end < 0)
            break;
        out += QStringView(s).mid(pos, start - pos);
        pos = end + 1;
    }
    out += QStringView(s).mid(pos);
    return out;
}

QString convert_special(QString name, const CharConvertOptions& options)
{
    if (options.remove_spaces)
        name.remove(u' ');
    if (options.underscore_to_space)
        name.replace(u'_', u' ');
    if (options.space_to_underscore)
        name.replace(u' ', u'_');
    if (options.remove_brackets) {
        name = remove_enclosed(name, u'(', u')');
        name = remove_enclosed(name, u'[', u']');
        name = remove_enclosed(name, QChar(0x3010), QChar(0x3011));
    }
    if (options.normalize_unicode)
        name = name.normalized(QString::NormalizationForm_C);
    return name;
}

} // namespace

QString convert_name(const QString& text, const CharConvertOptions& options)
{
    const Text name
        = convert_case(convert_width(to_text(file_stem(text)), options.width), options.letter_case);
    return convert_special(from_text(name), options) + file_extension(text);
}

QString conversion_preview(const QList<ShownName>& names, const CharConvertOptions& options)
{
    QStringList lines;
    for (const auto& [name, sign] : names) {
        const QString converted = convert_name(name, options);
        if (converted != name)
            lines << sign + name + u" → "_s + sign + converted;
    }
    return lines.isEmpty() ? QCoreApplication::translate("NameConversion", "没有需要转换的文件名")
                           : lines.join(u'\n');
}

} // namespace quorlin

#include "core/name_conversion.h"

#include "core/text.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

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

// Runs one of ICU's full case mappings over `s` in the root locale, so
// that the result does not depend on the user's language.
template <typename Mapping> QString map_case(const QString& s, Mapping mapping)
{
    if (s.isEmpty())
        return s;
    const auto* src = reinterpret_cast<const UChar*>(s.constData());
    const auto src_length = static_cast<int32_t>(s.size());
    QString out(s.size() * 3, Qt::Uninitialized);
    UErrorCode error = U_ZERO_ERROR;
    int32_t length = mapping(
        reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), src, src_length, &error);
    if (error == U_BUFFER_OVERFLOW_ERROR) {
        out.resize(length);
        error = U_ZERO_ERROR;
        length = mapping(
            reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), src, src_length, &error);
    }
    if (U_FAILURE(error))
        return s;
    out.resize(length);
    return out;
}

QString to_upper(const QString& s)
{
    return map_case(
        s, [](UChar* dest, int32_t capacity, const UChar* src, int32_t length, UErrorCode* error) {
            return u_strToUpper(dest, capacity, src, length, "", error);
        });
}

QString to_lower(const QString& s)
{
    return map_case(
        s, [](UChar* dest, int32_t capacity, const UChar* src, int32_t length, UErrorCode* error) {
            return u_strToLower(dest, capacity, src, length, "", error);
        });
}

// Title case of a single character: ǆ gives ǅ, ß gives Ss.
QString to_title(const QString& s)
{
    return map_case(
        s, [](UChar* dest, int32_t capacity, const UChar* src, int32_t length, UErrorCode* error) {
            return u_strToTitle(dest, capacity, src, length, nullptr, "", error);
        });
}

bool is_cased(char32_t c)
{
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_CASED);
}

// A capital sigma lower-cased after a cased letter is final unless a
// cased letter follows it, case-ignorable characters aside.
bool ends_word(const Text& text, std::size_t i)
{
    std::size_t next = i + 1;
    while (next < text.size() && u_hasBinaryProperty(static_cast<UChar32>(text[next]), UCHAR_CASE_IGNORABLE))
        ++next;
    return next == text.size() || !is_cased(text[next]);
}

// Each character is title-cased after a character without case (or at the
// start) and lower-cased after a cased one, so "2nd" gives "2Nd".
QString to_title_words(const Text& text)
{
    constexpr char32_t CAPITAL_SIGMA = 0x03A3;
    QString out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const QString one = from_text(Text(1, text[i]));
        if (i == 0 || !is_cased(text[i - 1]))
            out += to_title(one);
        else if (text[i] == CAPITAL_SIGMA)
            out += ends_word(text, i) ? QChar(0x03C2) : QChar(0x03C3);
        else
            out += to_lower(one);
    }
    return out;
}

QString convert_case(const QString& name, CaseConversion letter_case)
{
    switch (letter_case) {
    case CaseConversion::None: return name;
    case CaseConversion::Upper: return to_upper(name);
    case CaseConversion::Lower: return to_lower(name);
    case CaseConversion::Title: return to_title_words(to_text(name));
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

ShownNameParts split_shown_name(const QString& text)
{
    const qsizetype dot = text.lastIndexOf(u'.');
    for (qsizetype i = 0; i < dot; ++i) {
        if (text.at(i) != u'.')
            return {text.left(dot), text.mid(dot)};
    }
    return {text, QString()};
}

QString convert_name(const QString& text, const CharConvertOptions& options)
{
    const ShownNameParts parts = split_shown_name(text);
    QString name = from_text(convert_width(to_text(parts.name), options.width));
    name = convert_case(name, options.letter_case);
    return convert_special(name, options) + parts.ext;
}

QString conversion_preview(const QStringList& names, const CharConvertOptions& options)
{
    QStringList lines;
    for (const QString& name : names) {
        const QString converted = convert_name(name, options);
        if (converted != name)
            lines << name + u" → "_s + converted;
    }
    return lines.isEmpty() ? u"没有需要转换的文件名"_s : lines.join(u'\n');
}

} // namespace quorlin

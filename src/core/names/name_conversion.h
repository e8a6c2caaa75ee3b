#pragma once

#include <QString>
#include <QStringList>

namespace quorlin {

enum class WidthConversion { None, ToHalfWidth, ToFullWidth };
enum class CaseConversion { None, Upper, Lower, Title };

// The choices of the character-conversion tool.
struct CharConvertOptions {
    WidthConversion width = WidthConversion::None;
    CaseConversion letter_case = CaseConversion::None;
    bool remove_spaces = false;
    bool underscore_to_space = false;
    bool space_to_underscore = false;
    bool remove_brackets = false;
    bool normalize_unicode = false;
};

// Converts the name part of `text` (width, then case, then the special
// characters in a fixed order); the extension (file_extension) is never changed.
QString convert_name(const QString& text, const CharConvertOptions& options);

// A name the preview converts, and the sign shown before it and its new name.
struct ShownName {
    QString name;
    QString sign;
};

// The preview of a conversion: "{sign}{old} → {sign}{new}" for each name it
// changes, one per line, or a notice that none changes.
QString conversion_preview(const QList<ShownName>& names, const CharConvertOptions& options);

} // namespace quorlin

#include "core/names/name_extract.h"

#include "core/fs/file_types.h"
#include "core/fs/paths.h"

namespace quorlin {

template <typename Keep> static std::optional<QString> extract(const QString& name, Keep keep)
{
    const QString stem = file_stem(name);
    QString kept;
    for (const char32_t c : stem.toUcs4()) {
        if (keep(c))
            kept.append(QString::fromUcs4(&c, 1));
    }
    if (kept.isEmpty())
        return std::nullopt;
    return kept + file_extension(name);
}

std::optional<QString> extract_digits(const QString& name)
{
    return extract(name, [](char32_t c) { return QChar::category(c) == QChar::Number_DecimalDigit; });
}

std::optional<QString> extract_letters(const QString& name)
{
    return extract(name, [](char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); });
}

} // namespace quorlin

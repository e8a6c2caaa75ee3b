#include "core/engine/rule_field_values.h"

using namespace Qt::StringLiterals;

namespace quorlin {

std::optional<CaseMode> case_mode_from_int(qint64 value)
{
    if (value < int(CaseMode::NONE) || value > int(CaseMode::INVERT))
        return std::nullopt;
    return CaseMode(int(value));
}

namespace {

// Decimal digits with an optional sign; no blanks, no "+", nothing after.
std::optional<int> parse_whole_number(QStringView value)
{
    if (value.isEmpty() || value.startsWith(u'+'))
        return std::nullopt;
    for (qsizetype i = value.startsWith(u'-') ? 1 : 0; i < value.size(); ++i) {
        if (value[i] < u'0' || value[i] > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

} // namespace

bool set_rule_field_from_text(RenameRules& rules, const RuleField& field, QStringView value, QString* error)
{
    const QString name = QString::fromLatin1(field.name);
    switch (field.kind) {
    case RuleFieldKind::Flag:
        if (value != u"true" && value != u"false") {
            *error = u"%1 takes true or false, not \"%2\""_s.arg(name, value);
            return false;
        }
        rules.*field.flag = value == u"true";
        return true;
    case RuleFieldKind::Number:
        if (const auto number = parse_whole_number(value)) {
            rules.*field.number = *number;
            return true;
        }
        *error = u"%1 takes a whole number from %2 to %3, not \"%4\""_s.arg(name,
            QString::number(std::numeric_limits<int>::min()),
            QString::number(std::numeric_limits<int>::max()), value);
        return false;
    case RuleFieldKind::Text: rules.*field.text = value.toString(); return true;
    case RuleFieldKind::Case:
        if (const auto number = parse_whole_number(value)) {
            if (const auto mode = case_mode_from_int(*number)) {
                rules.*field.case_mode = *mode;
                return true;
            }
        }
        *error = u"%1 takes an integer from 0 to 5, not \"%2\""_s.arg(name, value);
        return false;
    }
    return false;
}

} // namespace quorlin

#include "core/engine/rule_field_values.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

// The names of the codes of every enumerated field. Codes count from 0 in
// list order: a new code is a new name at the end of its list.
struct FieldChoices {
    const char* field;
    std::initializer_list<QLatin1StringView> names;
};
const FieldChoices FIELD_CHOICES[] = {
    {"remove_crop_mode", {"none"_L1, "before"_L1, "after"_L1, "every"_L1}},
    {"remove_lead_dots", {"none"_L1, "remove"_L1, "keep-one"_L1}},
    {"auto_date_mode", {"created"_L1, "modified"_L1, "accessed"_L1, "now"_L1, "taken"_L1}},
    {"auto_date_pos", {"none"_L1, "prefix"_L1, "suffix"_L1, "fixed"_L1}},
    {"numbering_mode", {"none"_L1, "prefix"_L1, "suffix"_L1, "both"_L1, "insert"_L1}},
    {"numbering_type",
        {"binary"_L1, "base-3"_L1, "base-4"_L1, "base-5"_L1, "base-6"_L1, "base-7"_L1, "octal"_L1,
            "base-9"_L1, "decimal"_L1, "base-11"_L1, "base-12"_L1, "base-13"_L1, "base-14"_L1, "base-15"_L1,
            "hex"_L1, "upper-letters"_L1, "lower-letters"_L1}},
    {"numbering_roman", {"none"_L1, "upper"_L1, "lower"_L1}},
    {"name_mode", {"keep"_L1, "remove"_L1, "fixed"_L1, "reverse"_L1, "tags"_L1}},
    {"case_mode", {"none"_L1, "lower"_L1, "upper"_L1, "title"_L1, "sentence"_L1, "invert"_L1}},
    {"move_copy_mode", {"none"_L1, "copy-start"_L1, "copy-end"_L1, "move-start"_L1, "move-end"_L1}},
    {"move_copy_target", {"none"_L1, "start"_L1, "end"_L1, "position"_L1}},
    {"ext_mode", {"same"_L1, "lower"_L1, "upper"_L1, "title"_L1, "fixed"_L1, "extra"_L1, "remove"_L1}},
    {"folder_name_pos", {"none"_L1, "prefix"_L1, "suffix"_L1}},
};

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

// A code given by its name or its number; any whole number for a field that
// is a plain number.
std::optional<int> parse_code(const RuleField& field, QStringView value)
{
    const std::span<const QLatin1StringView> names = rule_field_choices(field);
    const auto named = std::find(names.begin(), names.end(), value);
    if (named != names.end())
        return int(named - names.begin());
    return parse_whole_number(value);
}

QString choice_list(const RuleField& field)
{
    QStringList names;
    for (QLatin1StringView name : rule_field_choices(field))
        names.append(name);
    return names.join(u", "_s);
}

} // namespace

std::optional<CaseMode> case_mode_from_int(qint64 value)
{
    if (value < int(CaseMode::NONE) || value > int(CaseMode::INVERT))
        return std::nullopt;
    return CaseMode(int(value));
}

std::span<const QLatin1StringView> rule_field_choices(const RuleField& field)
{
    for (const FieldChoices& choices : FIELD_CHOICES) {
        if (qstrcmp(choices.field, field.name) == 0)
            return {choices.names.begin(), choices.names.size()};
    }
    return {};
}

bool set_rule_field_from_text(RenameRules& rules, const RuleField& field, QStringView value, QString* error)
{
    const QString name = QString::fromLatin1(field.name);
    const QString names = choice_list(field);
    switch (field.kind) {
    case RuleFieldKind::Flag:
        if (value != u"true" && value != u"false") {
            *error = u"%1 takes true or false, not \"%2\""_s.arg(name, value);
            return false;
        }
        rules.*field.flag = value == u"true";
        return true;
    case RuleFieldKind::Number:
        if (const auto number = parse_code(field, value)) {
            rules.*field.number = *number;
            return true;
        }
        if (!names.isEmpty())
            *error = u"%1 takes one of %2 or a whole number, not \"%3\""_s.arg(name, names, value);
        else
            *error = u"%1 takes a whole number from %2 to %3, not \"%4\""_s.arg(name,
                QString::number(std::numeric_limits<int>::min()),
                QString::number(std::numeric_limits<int>::max()), value);
        return false;
    case RuleFieldKind::Text: rules.*field.text = value.toString(); return true;
    case RuleFieldKind::Case:
        if (const auto number = parse_code(field, value)) {
            if (const auto mode = case_mode_from_int(*number)) {
                rules.*field.case_mode = *mode;
                return true;
            }
        }
        *error = u"%1 takes one of %2 or an integer from 0 to 5, not \"%3\""_s.arg(name, names, value);
        return false;
    }
    return false;
}

} // namespace quorlin

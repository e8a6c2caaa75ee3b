#include "core/engine/rename_rules.h"

namespace quorlin {

namespace {
RuleField make_field(const char* name, bool RenameRules::*member)
{
    return RuleField {name, RuleFieldKind::Flag, member};
}
RuleField make_field(const char* name, int RenameRules::*member)
{
    return RuleField {name, RuleFieldKind::Number, nullptr, member};
}
RuleField make_field(const char* name, QString RenameRules::*member)
{
    return RuleField {name, RuleFieldKind::Text, nullptr, nullptr, member};
}
RuleField make_field(const char* name, CaseMode RenameRules::*member)
{
    return RuleField {name, RuleFieldKind::Case, nullptr, nullptr, nullptr, member};
}
RuleField later(RuleField field)
{
    field.later = true;
    return field;
}
} // namespace

const std::array<RuleField, RULE_FIELD_COUNT>& rule_fields()
{
#define QUORLIN_RULE_FIELD_ENTRY(kind, name, def) make_field(#name, &RenameRules::name),
#define QUORLIN_LATER_RULE_FIELD_ENTRY(kind, name, def) later(make_field(#name, &RenameRules::name)),
    static const std::array<RuleField, RULE_FIELD_COUNT> fields {{QUORLIN_RULE_FIELDS(
        QUORLIN_RULE_FIELD_ENTRY) QUORLIN_LATER_RULE_FIELDS(QUORLIN_LATER_RULE_FIELD_ENTRY)}};
#undef QUORLIN_LATER_RULE_FIELD_ENTRY
#undef QUORLIN_RULE_FIELD_ENTRY
    return fields;
}

const RuleField* find_rule_field(QStringView name)
{
    for (const RuleField& field : rule_fields()) {
        if (name == QLatin1StringView(field.name))
            return &field;
    }
    return nullptr;
}

} // namespace quorlin

#pragma once

#include "core/engine/rename_rules.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace quorlin {

// The CaseMode of a stored integer; no value outside 0 to 5.
std::optional<CaseMode> case_mode_from_int(qint64 value);

// The English names of an enumerated field's codes, code 0 first; empty for
// a field that is no choice.
std::span<const QLatin1StringView> rule_field_choices(const RuleField& field);

// Sets one field from its text form: flags "true" or "false", whole numbers
// in decimal within int range, texts verbatim, case_mode an integer 0 to 5.
// An enumerated field also takes the name of a code.
// On a value that does not parse, leaves `rules` as it was and says why.
bool set_rule_field_from_text(RenameRules& rules, const RuleField& field, QStringView value, QString* error);

} // namespace quorlin

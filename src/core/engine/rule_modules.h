#pragma once

#include "core/engine/rename_rules.h"

namespace quorlin {

// The eleven name-changing modules, in the order the panel is copied into
// the rule set.
enum class RuleModule {
    Regex,
    Replace,
    Remove,
    Add,
    AutoDate,
    Numbering,
    Name,
    Case,
    MoveCopy,
    FolderName,
    Ext
};

// The module's _enabled field.
bool RenameRules::*module_flag(RuleModule module);

// Whether the module's inputs hold something, read from the value fields.
// A module takes part only when its box is ticked and this holds; the case
// module needs its tick alone.
bool module_has_content(RuleModule module, const RenameRules& rules);

// The case box lists UPPER, LOWER, TITLE, SENTENCE, INVERT; no item leaves
// the case alone.
CaseMode case_mode_for_index(int index);
// The box index showing `mode`, or -1 for NONE.
int case_index_for_mode(CaseMode mode);

// The rule set the window starts with, and quorlin-cli without a rule file:
// the record's defaults where the panel does not start elsewhere (decimal
// numbering, the first case item, the date format's first item, "_" between
// folder names).
RenameRules start_rules();

} // namespace quorlin

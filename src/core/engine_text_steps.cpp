// Scaffolding: replaced by the real steps.
#include "core/rename_engine.h"

namespace quorlin {
Text RenameEngine::_apply_regex(const Text& text) const { return text; }
Text RenameEngine::_apply_name(const Text& text) const { return text; }
Text RenameEngine::_apply_replace(const Text& text) const { return text; }
Text RenameEngine::_apply_case(const Text& text) const { return text; }
Text RenameEngine::_apply_remove(const Text& text) const { return text; }
Text RenameEngine::_apply_move_copy(const Text& text) const { return text; }
Text RenameEngine::_apply_add(const Text& text) const { return text; }
Text RenameEngine::_apply_ext_rules(const Text& ext) const { return ext; }
} // namespace quorlin

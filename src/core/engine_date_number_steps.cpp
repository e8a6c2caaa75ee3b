// Scaffolding: replaced by the real steps.
#include "core/rename_engine.h"

namespace quorlin {
Text RenameEngine::_apply_auto_date(const Text& text, const QString&) const { return text; }
Text RenameEngine::_apply_folder_name(const Text& text, const QString&) const { return text; }
Text RenameEngine::_apply_numbering(const Text& text, qint64) const { return text; }
Text RenameEngine::_format_date(qint64, int) const { return {}; }
Text RenameEngine::_format_number(qint64) const { return {}; }
Text RenameEngine::_to_roman(qint64) { return {}; }
Text RenameEngine::_to_base26(qint64) { return {}; }
Text RenameEngine::_to_base_n(qint64, int) { return {}; }
} // namespace quorlin

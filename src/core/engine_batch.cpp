// Scaffolding: replaced by the real batch rename.
#include "core/rename_engine.h"

namespace quorlin {
QList<BatchRenameResult> RenameEngine::execute_rename(const QStringList&) { return {}; }
} // namespace quorlin

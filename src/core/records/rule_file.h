#pragma once

#include "core/engine/rename_rules.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorlin {

// Line end between the members of a rule file: the platform's.
#ifdef Q_OS_WIN
inline constexpr char RULE_FILE_LINE_END[] = "\r\n";
#else
inline constexpr char RULE_FILE_LINE_END[] = "\n";
#endif

// The rule file of a rule set: every field in declaration order, one member
// per line indented by two blanks, no line end after the closing brace.
QByteArray rule_file_text(const RenameRules& rules);

// Reads a rule file's content. Fails (with the reason) on a byte-order mark,
// invalid UTF-8 or JSON, a document that is not an object, a member that is
// not a field, or a value of the wrong type (case_mode 0 to 5, whole numbers
// within int range). Missing members keep their defaults.
std::optional<RenameRules> parse_rule_file(const QByteArray& content, QString* error);

// The same for a file on disk.
std::optional<RenameRules> read_rule_file(const QString& path, QString* error);

// Writes the rule file; a failure leaves any earlier file at `path` as it was.
bool write_rule_file(const RenameRules& rules, const QString& path, QString* error);

} // namespace quorlin

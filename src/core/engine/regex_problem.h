#pragma once

#include "core/engine/rename_rules.h"

#include <QString>

#include <optional>

namespace quorlin {

// Why the regex step cannot use its pattern or template; the step then
// leaves every name as it is.
struct RegexProblem {
    enum class Kind {
        // The pattern does not compile: `detail` is the compiler's message.
        Pattern,
        // The template is malformed at `offset`.
        Template,
        // The template names the group `detail`, which the pattern lacks.
        MissingGroup,
    };
    Kind kind = Kind::Pattern;
    // In characters of the pattern or the template.
    qsizetype offset = 0;
    QString detail;
};

// Nothing when the regex step can use the pattern and the template: the
// step's own compiler decides.
std::optional<RegexProblem> regex_problem(
    const QString& pattern, bool case_insensitive, const QString& replacement);

// The same for the regex step of `rules`; nothing when the step takes no
// part (off, or without a pattern).
std::optional<RegexProblem> regex_problem(const RenameRules& rules);

// The problem in the interface language, with what it means for the names.
QString regex_problem_text(const RegexProblem& problem);

} // namespace quorlin

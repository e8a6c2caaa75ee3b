#include "core/engine/regex_problem.h"

#include "core/engine/regex_cache.h"
#include "core/engine/rule_modules.h"

#include <QCoreApplication>

namespace quorlin {

std::optional<RegexProblem> regex_problem(
    const QString& pattern, bool case_insensitive, const QString& replacement)
{
    // Kept from call to call: the window asks at every change of any rule,
    // and the pattern is compiled again only when it changed.
    thread_local RegexCache cache;
    if (cache.prepare(pattern, case_insensitive, replacement, false))
        return std::nullopt;
    return cache.problem();
}

std::optional<RegexProblem> regex_problem(const RenameRules& rules)
{
    if (!rules.regex_enabled || !module_has_content(RuleModule::Regex, rules))
        return std::nullopt;
    return regex_problem(rules.regex_pattern, rules.regex_case_insensitive, rules.regex_replace);
}

QString regex_problem_text(const RegexProblem& problem)
{
    QString reason;
    switch (problem.kind) {
    case RegexProblem::Kind::Pattern:
        reason = QCoreApplication::translate("RegexProblem", "正则表达式在位置 %1 处无法编译：%2")
                     .arg(QString::number(problem.offset), problem.detail);
        break;
    case RegexProblem::Kind::Template:
        reason = QCoreApplication::translate("RegexProblem", "替换模板在位置 %1 处无效").arg(problem.offset);
        break;
    case RegexProblem::Kind::MissingGroup:
        reason = QCoreApplication::translate("RegexProblem", "替换模板引用了表达式中没有的分组 %1")
                     .arg(problem.detail);
        break;
    }
    return QCoreApplication::translate("RegexProblem", "%1；该步骤不改变名称").arg(reason);
}

} // namespace quorlin

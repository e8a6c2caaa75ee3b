#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/commands.h"

#include "core/engine/rule_field_values.h"
#include "core/engine/rule_modules.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace quorlin::cli {

namespace {

int field_code(const RenameRules& rules, const RuleField& field)
{
    return field.kind == RuleFieldKind::Case ? int(rules.*field.case_mode) : rules.*field.number;
}

QString type_text(const RuleField& field)
{
    if (!rule_field_choices(field).empty())
        return u"choice"_s;
    switch (field.kind) {
    case RuleFieldKind::Flag: return u"flag"_s;
    case RuleFieldKind::Number: return u"number"_s;
    case RuleFieldKind::Text: return u"text"_s;
    case RuleFieldKind::Case: break;
    }
    return u"choice"_s;
}

// The start value in the form --set takes.
QString start_text(const RenameRules& rules, const RuleField& field)
{
    const auto names = rule_field_choices(field);
    if (!names.empty()) {
        const int code = field_code(rules, field);
        return code >= 0 && code < int(names.size()) ? QString(names[std::size_t(code)])
                                                     : QString::number(code);
    }
    switch (field.kind) {
    case RuleFieldKind::Flag: return rules.*field.flag ? u"true"_s : u"false"_s;
    case RuleFieldKind::Number: return QString::number(rules.*field.number);
    case RuleFieldKind::Text: return rules.*field.text;
    case RuleFieldKind::Case: break;
    }
    return {};
}

QString allowed_text(const RuleField& field)
{
    const auto names = rule_field_choices(field);
    if (!names.empty()) {
        QStringList codes;
        for (std::size_t code = 0; code < names.size(); ++code)
            codes.append(QString::number(code) + u' ' + names[code]);
        return codes.join(u", "_s);
    }
    switch (field.kind) {
    case RuleFieldKind::Flag: return u"true, false"_s;
    case RuleFieldKind::Number:
        return u"%1 to %2"_s.arg(std::numeric_limits<int>::min()).arg(std::numeric_limits<int>::max());
    case RuleFieldKind::Text: return u"any text"_s;
    case RuleFieldKind::Case: break;
    }
    return {};
}

} // namespace

// One line per field: name, type, start value and what it takes, separated
// by tabs.
int run_fields(const QStringList& args)
{
    if (!args.isEmpty()) {
        if (args.size() == 1 && (args.first() == u"-h" || args.first() == u"--help")) {
            print_help();
            return EXIT_OK;
        }
        return usage_error(u"fields takes no arguments (first: %1)"_s.arg(args.first()));
    }
    const RenameRules rules = start_rules();
    Output out(stdout);
    for (const RuleField& field : rule_fields()) {
        out << field.name << "\t";
        out.text(type_text(field)) << "\t";
        out.text(start_text(rules, field)) << "\t";
        out.text(allowed_text(field)) << "\n";
    }
    return finish_output(out);
}

} // namespace quorlin::cli

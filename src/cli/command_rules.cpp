#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/commands.h"

#include "core/records/rule_file.h"

namespace quorlin::cli {

// Prints exactly the bytes a rule file of this rule set holds, so that the
// output redirected to a file loads like a saved one.
int run_rules(const QStringList& args)
{
    QString error;
    const auto line = parse_command_line(args, CommandSyntax {}, &error);
    if (!line)
        return usage_error(error);
    if (line->help) {
        print_help();
        return EXIT_OK;
    }
    Output out(stdout);
    out << rule_file_text(line->rules);
    return finish_output(out);
}

} // namespace quorlin::cli

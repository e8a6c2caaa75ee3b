#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/commands.h"

#include "core/rule_file.h"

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
    if (!out.finish()) {
        std::fputs("quorlin-cli: cannot write the output\n", stderr);
        return EXIT_FAILED;
    }
    return EXIT_OK;
}

} // namespace quorlin::cli

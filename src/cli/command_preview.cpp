#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/commands.h"

#include "core/engine/rename_engine.h"

using namespace Qt::StringLiterals;

namespace quorlin::cli {

int run_preview(const QStringList& args)
{
    QString error;
    const auto line
        = parse_command_line(args, CommandSyntax {.json = true, .paths = true, .extra = {}}, &error);
    if (!line)
        return usage_error(error);
    if (line->help) {
        print_help();
        return EXIT_OK;
    }

    RenameEngine engine;
    engine.rules = line->rules;
    engine.reset_counter();
    Output out(stdout);
    if (line->json)
        out << "[";
    for (qsizetype i = 0; i < line->paths.size(); ++i) {
        const QString& path = line->paths[i];
        const QString new_name = engine.preview_rename(engine_path(path), i);
        if (line->json) {
            out << (i == 0 ? "\n  {\"path\": " : ",\n  {\"path\": ");
            out.json_string(path) << ", \"new_name\": ";
            out.json_string(new_name) << "}";
        } else {
            out.text(path) << "\t";
            out.text(new_name) << "\n";
        }
    }
    if (line->json)
        out << (line->paths.isEmpty() ? "]\n" : "\n]\n");
    return finish_output(out);
}

} // namespace quorlin::cli

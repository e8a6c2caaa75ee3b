#pragma once

#include "cli/path_lines.h"

#include "core/batch/rename_executor.h"
#include "core/engine/rename_rules.h"
#include "core/names/rename_pairs.h"

#include <QHash>
#include <QLatin1StringView>
#include <QList>
#include <QStringList>

#include <optional>

namespace quorlin::cli {

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_FAILED = 1;
inline constexpr int EXIT_USAGE = 2;

// An option of one command only, such as a target folder.
struct ExtraOption {
    QLatin1StringView name; // with its leading "--"
    bool takes_value = false;
};

// What a command accepts besides --rules and --set.
struct CommandSyntax {
    bool rules = true; // --rules and --set
    bool json = false;
    bool paths = false;
    // The paths file's lines may be left in CommandLine::path_lines, to be
    // read one by one.
    bool streamed_paths = false;
    QList<ExtraOption> extra;
};

struct CommandLine {
    bool help = false;
    // The rule file, else the window's start rules, with every --set applied
    // in order.
    RenameRules rules;
    bool json = false;
    // From the arguments or the paths file, in order; the position is the index.
    QStringList paths;
    // With `streamed_paths`, the paths file's lines instead, unless a pair
    // file is given.
    std::optional<PathLines> path_lines;
    // The paths as the engine sees them, once a pair file was matched
    // against them: made once for the matching and the names.
    QStringList full_paths;
    // From --pairs: the new name of each entry the pair file names, by the
    // entry's full path, and the pairs that named no entry.
    QHash<QString, QString> manual_names;
    QList<RenamePair> unmatched_pairs;
    // Given extra options: their value, or an empty text for a switch.
    QHash<QString, QString> extra;
};

// argv as UTF-8 text; no value (and the reason) when an argument is not UTF-8.
std::optional<QStringList> decode_arguments(int argc, char** argv, QString* error);

// Parses the arguments after the command name and loads what they name (the
// rule file, the paths file). No value and the reason on anything wrong, so
// that a command can stop before it touches anything.
std::optional<CommandLine> parse_command_line(
    const QStringList& args, const CommandSyntax& syntax, QString* error);

// --to DIR and --copy: where the entries go (DIR taken from the current
// folder). No value and the reason when they do not fit together.
inline const QList<ExtraOption> TARGET_OPTIONS {
    {QLatin1StringView("--to"), true}, {QLatin1StringView("--copy")}};
std::optional<RenameTarget> target_of(const CommandLine& line, QString* error);

// Prints the reason and a hint on the error output; returns EXIT_USAGE.
int usage_error(const QString& message);

// Lists the pairs of --pairs that named no entry on the error output.
void warn_unmatched_pairs(const CommandLine& line);
// One line on the standard error when the regex step cannot use its pattern
// or template, and so leaves every name as it is.
void warn_unusable_regex(const RenameRules& rules);

// The path the engine sees: relative paths are taken from the current folder.
QString engine_path(const QString& path);
// The same, written into `room` (whose storage is reused) unless it is `path` itself.
const QString& engine_path(const QString& path, QString& room);

// The command's paths as the engine sees them, in order.
QStringList engine_paths(const CommandLine& line);
// The same, numbered as `engine`'s rules say.
QList<RenameEntry> command_entries(const RenameEngine& engine, const CommandLine& line);

} // namespace quorlin::cli

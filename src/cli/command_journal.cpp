// The commands over the journal: recover, history and undo.
#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/commands.h"
#include "cli/test_kill_switch.h"

#include "core/base/core_messages.h"
#include "core/batch/journal.h"
#include "core/batch/journal_recovery.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace quorlin::cli {

namespace {

const QString PROGRAM = u"quorlin-cli"_s;

constexpr QLatin1StringView KIND_WORDS[] = {"rename"_L1, "move"_L1, "copy"_L1, "undo"_L1};
constexpr QLatin1StringView STATE_WORDS[]
    = {"undoable"_L1, "undone"_L1, "unchanged"_L1, "undo"_L1, "interrupted"_L1};

QString local_time(const QDateTime& time)
{
    return time.toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss"_s);
}

std::optional<CommandLine> parse(const QStringList& args, const CommandSyntax& syntax, int* status)
{
    QString error;
    std::optional<CommandLine> line = parse_command_line(args, syntax, &error);
    if (!line)
        *status = usage_error(error);
    else if (line->help)
        print_help();
    return line && !line->help ? line : std::nullopt;
}

// The entries left alone and the failures of an undo, on the error output;
// true when there were none.
bool report_undo(const UndoResult& undo)
{
    for (const QString& path : undo.replaced)
        std::fprintf(stderr, "quorlin-cli: %s holds another entry now; left as it is\n", qPrintable(path));
    for (const UndoFailure& failure : undo.failures)
        std::fprintf(stderr, "quorlin-cli: %s: %s\n", qPrintable(failure.path),
            qPrintable(shown_message(failure.reason)));
    return undo.replaced.isEmpty() && undo.failures.isEmpty();
}

} // namespace

int run_recover(const QStringList& args)
{
    int status = EXIT_OK;
    const CommandSyntax syntax {.rules = false, .extra = {{"--undo"_L1, false}, {"--keep"_L1, false}}};
    const std::optional<CommandLine> line = parse(args, syntax, &status);
    if (!line)
        return status;
    const bool undo = line->extra.contains(u"--undo"_s);
    const bool keep = line->extra.contains(u"--keep"_s);
    if (undo && keep)
        return usage_error(u"give --undo or --keep, not both"_s);

    const QString folder = pruned_journal_folder();
    const std::unique_ptr<FileOps> ops = command_file_ops();
    Output out(stdout);
    bool clean = true;
    const QList<JournalBatch> batches = interrupted_batches_found(folder, *ops);
    for (const JournalBatch& found : batches) {
        out.text(found.start.id) << "\t";
        out.text(local_time(found.start.time)) << "\t" << QByteArray::number(found.completed()) << " of "
                                               << QByteArray::number(found.start.count) << " done\t";
        if (!undo && !keep) {
            out << "interrupted\n";
            clean = false;
            continue;
        }
        const RecoveryChoice choice
            = choice_for(found, batches, undo ? RecoveryChoice::Undo : RecoveryChoice::Keep);
        const RecoveryResult result = recover_batch(found, choice, *ops, folder, PROGRAM);
        out << (choice == RecoveryChoice::Undo ? "undone " + QByteArray::number(result.undo.restored)
                                               : QByteArray("kept"))
            << "\n";
        for (const QString& note : result.notes)
            std::fprintf(stderr, "quorlin-cli: %s\n", qPrintable(shown_message(note)));
        clean = report_undo(result.undo) && result.notes.isEmpty() && clean;
    }
    if (finish_output(out) != EXIT_OK)
        return EXIT_FAILED;
    if (!undo && !keep && !clean)
        std::fputs("quorlin-cli: give --undo or --keep to end the interrupted batches\n", stderr);
    return clean ? EXIT_OK : EXIT_FAILED;
}

int run_history(const QStringList& args)
{
    int status = EXIT_OK;
    const CommandSyntax syntax {.rules = false, .json = true, .extra = {}};
    const std::optional<CommandLine> line = parse(args, syntax, &status);
    if (!line)
        return status;
    const QList<HistoryItem> items = journal_history(pruned_journal_folder());
    Output out(stdout);
    if (line->json)
        out << "[";
    for (qsizetype i = 0; i < items.size(); ++i) {
        const JournalStart& start = items[i].batch.start;
        const QByteArray kind(KIND_WORDS[int(start.kind)].data());
        const QByteArray state(STATE_WORDS[int(items[i].state)].data());
        const QByteArray done = QByteArray::number(items[i].batch.completed());
        if (line->json) {
            out << (i == 0 ? "\n  {\"id\": " : ",\n  {\"id\": ");
            out.json_string(start.id) << ", \"time\": ";
            out.json_string(start.time.toUTC().toString(Qt::ISODateWithMs)) << ", \"program\": ";
            out.json_string(start.program)
                << ", \"kind\": \"" << kind << "\", \"state\": \"" << state
                << "\", \"entries\": " << QByteArray::number(start.count) << ", \"done\": " << done << "}";
        } else {
            out.text(start.id) << "\t";
            out.text(local_time(start.time)) << "\t" << kind << "\t" << state << "\t" << done << "\t";
            out.text(start.program) << "\n";
        }
    }
    if (line->json)
        out << (items.isEmpty() ? "]\n" : "\n]\n");
    return finish_output(out);
}

int run_undo(const QStringList& args)
{
    int status = EXIT_OK;
    const CommandSyntax syntax {.rules = false, .extra = {{"--batch"_L1, true}}};
    const std::optional<CommandLine> line = parse(args, syntax, &status);
    if (!line)
        return status;
    const QString wanted = line->extra.value(u"--batch"_s);
    const QString folder = pruned_journal_folder();
    std::optional<JournalBatch> batch;
    for (HistoryItem& item : journal_history(folder)) {
        if (!wanted.isEmpty() && item.batch.start.id != wanted)
            continue;
        if (item.state == BatchState::Undoable)
            batch = std::move(item.batch);
        else if (!wanted.isEmpty())
            return usage_error(u"batch %1 is %2, not undoable"_s.arg(wanted, STATE_WORDS[int(item.state)]));
        if (batch)
            break;
    }
    if (!batch) {
        if (!wanted.isEmpty())
            return usage_error(u"no batch %1 in %2"_s.arg(wanted, folder));
        std::fputs("quorlin-cli: nothing to undo\n", stderr);
        return EXIT_FAILED;
    }
    const std::unique_ptr<FileOps> ops = command_file_ops();
    QString error;
    const std::optional<UndoResult> undone = undo_journal_batch(*batch, *ops, folder, PROGRAM, &error);
    if (!undone)
        return usage_error(u"cannot write the journal in %1: %2; nothing was undone"_s.arg(folder, error));
    std::printf("%s\tundone %d\n", qPrintable(batch->start.id), undone->restored);
    return report_undo(*undone) ? EXIT_OK : EXIT_FAILED;
}

} // namespace quorlin::cli

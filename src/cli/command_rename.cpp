#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/cli_signals.h"
#include "cli/commands.h"
#include "cli/test_kill_switch.h"

#include "core/base/core_messages.h"
#include "core/batch/journal.h"
#include "core/batch/rename_executor.h"
#include "core/batch/undo_script.h"
#include "core/engine/rename_engine.h"
#include "core/fs/file_ops.h"
#include "core/records/logger.h"

#include <QDir>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace quorlin::cli {

namespace {

QByteArrayView status_word(RenameStatus status)
{
    switch (status) {
    case RenameStatus::Success: return "success";
    case RenameStatus::Unchanged: return "unchanged";
    case RenameStatus::Failed: break;
    }
    return "failed";
}

std::optional<RenameOrder> order_named(const QString& name)
{
    static const std::pair<QLatin1StringView, RenameOrder> ORDERS[] = {
        {"planned"_L1, RenameOrder::Planned},
        {"given"_L1, RenameOrder::Given},
        {"reverse"_L1, RenameOrder::Reverse},
    };
    for (const auto& [word, order] : ORDERS) {
        if (name == word)
            return order;
    }
    return std::nullopt;
}

bool names_same_entry(FileOps& ops, const QString& a, const QString& b)
{
    return QDir::cleanPath(a) == QDir::cleanPath(b) || ops.same_file(a, b);
}

// The shown form of the last message asked for: most entries of a batch
// share their message, and the translations do not change during one.
class ShownMessage {
public:
    const QString& of(const QString& message)
    {
        if (message != message_ || shown_.isNull()) {
            message_ = message;
            shown_ = shown_message(message);
        }
        return shown_;
    }

private:
    QString message_;
    QString shown_;
};

void write_outcome(Output& out, bool json, qsizetype position, const QString& path, const RenameOutcome& o,
    ShownMessage& shown)
{
    if (json) {
        out << (position == 0 ? "\n  {\"path\": " : ",\n  {\"path\": ");
        out.json_string(path) << ", \"new_path\": ";
        out.json_string(o.new_path) << ", \"status\": \"" << status_word(o.status) << "\", \"message\": ";
        out.json_string(shown.of(o.message)) << "}";
    } else {
        if (o.new_path == path) {
            out.text_twice(path, "\t"); // an entry that stayed
        } else {
            out.text(path) << "\t";
            out.text(o.new_path);
        }
        out << "\t" << status_word(o.status) << "\t";
        out.text(shown.of(o.message)) << "\n";
    }
}

} // namespace

int run_rename(const QStringList& args)
{
    QString error;
    const CommandSyntax syntax {
        .json = true,
        .paths = true,
        .extra = TARGET_OPTIONS
            + QList<ExtraOption> {{"--undo-script"_L1, true}, {"--order"_L1, true},
                {"--replace-to-trash"_L1, false}, {"--no-journal"_L1, false}},
    };
    const auto line = parse_command_line(args, syntax, &error);
    if (!line)
        return usage_error(error);
    if (line->help) {
        print_help();
        return EXIT_OK;
    }
    const std::optional<RenameTarget> target = target_of(*line, &error);
    if (!target)
        return usage_error(error);
    const std::optional<RenameOrder> order = order_named(line->extra.value(u"--order"_s, u"planned"_s));
    if (!order)
        return usage_error(u"--order takes given or reverse, not %1"_s.arg(line->extra.value(u"--order"_s)));
    const bool to_trash = line->extra.contains(u"--replace-to-trash"_s);
    if (to_trash && *order != RenameOrder::Planned)
        return usage_error(u"--replace-to-trash needs the planned order"_s);

    RenameEngine engine;
    engine.rules = line->rules;
    const QList<RenameEntry> entries = command_entries(engine, *line);
    const std::unique_ptr<FileOps> file_ops = command_file_ops();
    FileOps& ops = *file_ops;

    // Opened before anything is renamed, so that a script that cannot be
    // written stops the command while nothing has changed yet. Saving it
    // replaces what is at its path, which must not be an entry of the batch.
    std::optional<QSaveFile> undo_script;
    QString script_path;
    if (line->extra.contains(u"--undo-script"_s)) {
        script_path = engine_path(line->extra.value(u"--undo-script"_s));
        for (const RenameEntry& entry : entries) {
            if (names_same_entry(ops, script_path, entry.path))
                return usage_error(u"the undo script %1 is one of the entries"_s.arg(script_path));
        }
        undo_script.emplace(script_path);
        if (!undo_script->open(QIODevice::WriteOnly))
            return usage_error(u"cannot write the undo script %1: %2"_s.arg(
                undo_script->fileName(), undo_script->errorString()));
    }

    warn_unmatched_pairs(*line);
    warn_unusable_regex(line->rules);

    // The record of the batch comes first: without it nothing is renamed,
    // unless the user asked for that.
    std::optional<JournalFile> journal;
    if (!line->extra.contains(u"--no-journal"_s)) {
        const QString folder = pruned_journal_folder();
        journal.emplace(folder);
        JournalStart start = rename_batch_start(u"quorlin-cli"_s, *target, line->rules, entries.size());
        if (!journal->begin(start))
            return usage_error(u"cannot write the journal in %1: %2; nothing was renamed (--no-journal "
                               u"renames without a record)"_s.arg(folder, journal->error()));
    }

    // The outcome of an entry that moved is written as it happens, so that a
    // reader following the output sees the entry, and a signal ends the batch
    // after the entry in progress with everything written. The lines of
    // entries that stayed where they were go with the next write, so that an
    // unchanged entry costs no system call.
    Output out(stdout);
    if (line->json)
        out << "[";
    const StopOnSignals signals;
    BatchHooks hooks;
    hooks.journal = journal ? &*journal : nullptr;
    hooks.stop = &signals.requested();
    hooks.identities = false; // the undo script checks no entry
    qsizetype written_lines = 0;
    ShownMessage shown;
    hooks.on_outcome = [&](qsizetype entry, const RenameOutcome& outcome) {
        write_outcome(out, line->json, written_lines++, line->paths[entry], outcome, shown);
        if (outcome.status == RenameStatus::Success)
            out.finish();
    };
    // Nothing shows the conflicts before the rename: a name taken outside the
    // batch is found by the rename itself.
    const RenamePlan plan = plan_batch(name_requests(engine, entries, line->manual_names), *target, *order,
        ops, to_trash ? HeldName::ToTrash : HeldName::Conflict, DiskLook::Chains);
    const RenameBatchResult result = run_rename_plan(plan, ops, &get_logger(), hooks);
    if (line->json)
        out << (written_lines == 0 ? "]\n" : "\n]\n");
    bool written = out.finish();

    if (undo_script) {
        for (const HistoryPair& pair : result.batch) {
            if (names_same_entry(ops, script_path, pair.second)) {
                undo_script->cancelWriting();
                std::fprintf(stderr, "quorlin-cli: the undo script %s would replace %s; not written\n",
                    qPrintable(script_path), qPrintable(pair.second));
                return EXIT_FAILED;
            }
        }
        undo_script->write(native_undo_script().write({result.batch}));
        if (!undo_script->commit()) {
            std::fprintf(stderr, "quorlin-cli: cannot write the undo script %s: %s\n",
                qPrintable(undo_script->fileName()), qPrintable(undo_script->errorString()));
            return EXIT_FAILED;
        }
    }
    if (!written) {
        std::fputs("quorlin-cli: cannot write the output\n", stderr);
        return EXIT_FAILED;
    }
    if (const int status = signals.exit_status())
        return status;
    return result.failure > 0 || result.stopped ? EXIT_FAILED : EXIT_OK;
}

} // namespace quorlin::cli

#include "cli/cli_application.h"
#include "cli/cli_options.h"
#include "cli/commands.h"

#include "core/base/version.h"

#include <QLatin1StringView>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace quorlin::cli {

namespace {

struct Command {
    QLatin1StringView name;
    int (*run)(const QStringList& args);
    // Calls start_application() itself where it needs the application.
    bool starts_application = false;
};

constexpr Command COMMANDS[] = {
    {"preview"_L1, run_preview, true},
    {"rules"_L1, run_rules},
    {"rename"_L1, run_rename},
    {"fields"_L1, run_fields},
    {"recover"_L1, run_recover},
    {"history"_L1, run_history},
    {"undo"_L1, run_undo},
};

constexpr char HELP[] = R"(Usage:
  quorlin-cli preview [--rules FILE] [--set FIELD=VALUE]... [--json] [--check]
                      [--to DIR [--copy]] [--pairs FILE] [--paths-from FILE] [PATH...]
  quorlin-cli rename  [--rules FILE] [--set FIELD=VALUE]... [--to DIR [--copy]] [--json]
                      [--order given|reverse] [--replace-to-trash] [--undo-script FILE]
                      [--no-journal] [--pairs FILE] [--paths-from FILE] [PATH...]
  quorlin-cli rules   [--rules FILE] [--set FIELD=VALUE]...
  quorlin-cli fields
  quorlin-cli recover [--undo | --keep]
  quorlin-cli history [--json]
  quorlin-cli undo    [--batch ID]
  quorlin-cli --help | --version

Computes the names that Quorlin's rename rules give to files and folders.

Commands:
  preview   Print each path and its new name; nothing is changed.
            Each line is the path, a tab and the new name (name and
            extension, no folder). Use --json for paths that hold a tab or
            a line end.
  rename    Rename each path as the window's rename command does, without
            asking: nothing is ever replaced, an unchanged name is left
            alone, and every step is written to the operation log (in
            QUORLIN_LOG_DIR when set, else "logs" beside the program when
            writable, else ~/.quorlin/logs). Each
            line is the path, the new path, success, unchanged or failed,
            and the message, separated by tabs, written as each entry is
            done (in input order). The batch runs in a
            planned order: a chain (a to b while b goes to c) renames b
            first, a cycle (a and b swapped) goes through a temporary name
            in the same folder, and entries inside a folder of the batch go
            before that folder. An entry with a conflict (see --json) is
            not touched and fails. Every batch is first recorded in the
            journal (~/.quorlin/journal); a batch that cannot be recorded is
            not started (exit status 2) unless --no-journal is given.
            SIGINT, SIGTERM and SIGHUP end the batch after the entry in
            progress (a cycle as a whole), with its output, journal and
            undo script written, and exit status 130, 143 and 129.
  rules     Print the resulting rule set in the rule-file layout, exactly
            the bytes a saved rule file holds (no line end after "}").
  fields    List every field: its name, type (flag, number, text or
            choice), start value and the values it takes, separated by
            tabs.
  recover   Find the batches that were cut off (a crash, a kill, a power
            cut), see on disk where each of their entries is, and end them:
            --undo gives the completed entries their old names back, --keep
            leaves them; an undo cut off is finished with --keep and put
            back whole with --undo. Nothing is ever replaced. Without
            either, only lists them (exit status 1 when there are any).
            Each line is the batch, its start time, "N of M done" and what
            was done.
  history   List the journal's batches, newest first: the batch, its start
            time, rename, move, copy or undo, its state (undoable, undone,
            unchanged, undo, interrupted), the entries done and the program.
            --json prints one array of objects {"id", "time", "program",
            "kind", "state", "entries", "done"}.
  undo      Give the entries of the newest undoable batch (or --batch ID)
            their old names back. An entry whose new name holds another
            file than the batch left there is left alone and reported.

Options:
  --rules FILE        Start from a rule file; the members it lacks take
                      the record's defaults. Without it the rule set is the
                      one the window starts with.
  --set FIELD=VALUE   Then set one field of the rule set; may be repeated.
                      Flags take true or false, whole numbers are decimal,
                      texts are taken verbatim; a choice takes its name or
                      its code (case_mode=upper or case_mode=2,
                      numbering_type=decimal|hex|upper-letters). A module
                      runs when its *_enabled field is true. "quorlin-cli
                      fields" lists every field and its names.
  --json              (preview) Print one JSON array of objects
                      {"path": ..., "new_name": ..., "conflict": ...} in
                      input order; "conflict" is null or {"kind": K,
                      "with": PATH or null}: K is "duplicate" (an earlier
                      entry, or one keeping its name, gets the same name;
                      "with" is that path), "exists" (an entry that stays
                      holds the name), "invalid" or "too_long" (for the
                      volume). Names are compared as the folder's file
                      system compares them (ignoring case on vfat, exfat,
                      ntfs3 and case-folding ext4 folders).
                      (rename) {"path": ..., "new_path": ..., "status":
                      "success"|"unchanged"|"failed", "message": ...}.
  --check             (preview) Exit with 1 when any entry has a conflict.
  --order ORDER       (rename) given: run in the order of the paths, as
                      listed; reverse: the other way round; without it the
                      planned order.
  --replace-to-trash  (rename) A new name held by an entry that is not one
                      of the paths: that entry goes to the desktop trash
                      first (the home trash, or the volume's .Trash-UID),
                      logged, and put back by undo; never replaced.
  --to DIR            (rename) Move the entries into DIR, created when missing.
                      (preview) Look for the conflicts there, as rename
                      --to DIR would meet them.
  --copy              (rename) With --to, copy files instead of moving them.
                      (preview) Look for the conflicts of that copy.
  --undo-script FILE  (rename) Write a shell script that undoes the batch.
                      It is put in place when the batch ends (on a signal
                      too, for the part done); a kill (SIGKILL) or a crash
                      leaves no script at all.
  --no-journal        (rename) Rename without recording the batch in the
                      journal, for when the journal cannot be written; the
                      batch can then be neither recovered nor undone.
  --paths-from FILE   (preview, rename) Read the paths from FILE, one per line
                      (UTF-8, LF; a CR before the LF and empty lines are
                      ignored) instead of the arguments.
  --pairs FILE        (preview, rename) Take new names from a pair file: one
                      "old<TAB>new" per line (also "|", "->" or ","; "#"
                      starts a comment), or a *.csv file of two columns
                      (quoted cells as spreadsheets write them; a header row
                      is skipped). An old name is an entry's file name, its
                      path, or a path from the current folder. The rules
                      name the entries the file does not name. Without
                      paths, the file's old names are the entries. Pairs
                      that name no entry are listed on the error output.
  --                  End of options: every later argument is a path.

Paths are taken in order; each path's index, the input of the numbering
step, is its position in the list counted from 0. Relative paths are taken
from the current folder.

Names from what the files hold:
  auto_date_mode=taken (4) dates a photo by the time it was taken (EXIF
  DateTimeOriginal, then DateTimeDigitized, then XMP; %f gives its
  sub-seconds); an entry without one gets its modification time.
    quorlin-cli preview --set auto_date_enabled=true --set auto_date_pos=prefix
      --set auto_date_mode=taken IMG_4711.JPG     ->  20210704_IMG_4711.JPG
  name_mode=tags (4) reads name_fixed as a template of fields in braces:
  {artist} {album} {title} {track} {year} {genre} from audio tags, {make}
  {model} {lens} {width} {height} {taken} from photo metadata; {track:02}
  pads with zeros, {taken:%Y-%m-%d} takes a date pattern, {{ and }} are
  braces. A field the file lacks is empty; an unknown field or a malformed
  template leaves the name unchanged.
    quorlin-cli preview --set name_enabled=true --set name_mode=tags
      --set 'name_fixed={track:02} {artist} - {title}' a.mp3  ->  03 Artist - Title.mp3

Exit status: 0 on success; 1 when the output cannot be written, an entry
failed to rename, or (preview --check) an entry has a conflict; 2 for an unknown command, option or field, a value that
does not parse for its field, or a rule file or paths file that cannot be
read, reported on the error output before anything is done.
)";

} // namespace

void print_help()
{
    std::fputs(HELP, stdout);
}

} // namespace quorlin::cli

int main(int argc, char** argv)
{
    using namespace quorlin::cli;
    ApplicationScope application(argc, argv);
    QString error;
    const auto args = decode_arguments(argc, argv, &error);
    if (!args)
        return usage_error(error);
    if (args->isEmpty())
        return usage_error(u"no command given"_s);
    const QString& name = args->first();
    if (name == u"-h" || name == u"--help" || name == u"help") {
        print_help();
        return EXIT_OK;
    }
    if (name == u"--version") {
        std::printf("quorlin-cli %s\n", quorlin::VERSION);
        return EXIT_OK;
    }
    for (const Command& command : COMMANDS) {
        if (name != command.name)
            continue;
        if (!command.starts_application)
            start_application();
        return command.run(args->mid(1));
    }
    return usage_error(u"unknown command %1"_s.arg(name));
}

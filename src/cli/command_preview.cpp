#include "cli/cli_application.h"
#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/commands.h"

#include "core/batch/rename_conflicts.h"
#include "core/batch/rename_executor.h"
#include "core/engine/rename_engine.h"
#include "core/engine/utf8_rename.h"
#include "core/fs/file_ops.h"

#include <algorithm>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace quorlin::cli {

namespace {

const char* conflict_word(ConflictKind kind)
{
    switch (kind) {
    case ConflictKind::Duplicate: return "duplicate";
    case ConflictKind::Exists: return "exists";
    case ConflictKind::Invalid: return "invalid";
    case ConflictKind::TooLong: return "too_long";
    case ConflictKind::None: break;
    }
    return "";
}

void print_line(Output& out, const QString& path, QStringView new_name)
{
    out.text(path) << "\t";
    out.text(new_name) << "\n";
}

// With rules that read only the file name, the bytes of a line's file name
// when it is the one the engine would see in the whole path: always for an
// absolute path, and for a relative one unless joining it to the current
// folder and cleaning changes its last part ("", "." or "..").
std::optional<QByteArrayView> file_name_of_line(QByteArrayView line, const PathSyntax& syntax)
{
    const char* const data = line.data();
    const std::size_t size = std::size_t(line.size());
    // Drives and resources ("C:", ":/") take the general way.
    if (syntax.drive_and_share_roots || std::memchr(data, ':', size) != nullptr)
        return std::nullopt;
    // A separator is ASCII, never part of a longer UTF-8 sequence.
    const char* name_start = data;
    for (const char16_t separator : syntax.separators) {
        if (const void* last = memrchr(data, char(separator), size))
            name_start = std::max(name_start, static_cast<const char*>(last) + 1);
    }
    const QByteArrayView name(name_start, data + size);
    if (syntax.is_separator(static_cast<unsigned char>(line.front())))
        return name;
    if (name.isEmpty() || name == "." || name == "..")
        return std::nullopt;
    return name;
}

// Only the JSON objects and --check show conflicts; the plain listing
// stays a pure name computation, written as each name is known (numbering
// per folder counts every folder's entries first).
bool is_streamed_listing(const CommandLine& line)
{
    return !line.help && !line.json && !line.extra.contains(u"--check"_s) && line.path_lines
        && !line.rules.numbering_folder;
}

// The plain listing of a paths file: each line is named and written before
// the next is read, in room kept from line to line; on its bytes when the
// rules can be (`on_bytes`).
void list_path_lines(
    Output& out, const RenameEngine& engine, PathLines& lines, std::optional<Utf8Rename> on_bytes)
{
    QByteArrayView bytes;
    QString path;
    QString room;
    const bool name_only = !engine.reads_whole_path();
    for (qint64 index = 0; lines.next(bytes); ++index) {
        // The line's UTF-8 is the path's own.
        out << bytes << "\t";
        const auto name = name_only ? file_name_of_line(bytes, engine.path_syntax) : std::nullopt;
        if (name && on_bytes) {
            out << on_bytes->new_name(std::string_view(name->data(), std::size_t(name->size()))) << "\n";
            continue;
        }
        PathLines::decode(name.value_or(bytes), path);
        out.text(engine.new_name(name ? path : engine_path(path, room), index)) << "\n";
    }
}

} // namespace

int run_preview(const QStringList& args)
{
    QString error;
    const CommandSyntax syntax {.json = true,
        .paths = true,
        .streamed_paths = true,
        .extra = TARGET_OPTIONS + QList<ExtraOption> {{"--check"_L1, false}}};
    auto line = parse_command_line(args, syntax, &error);
    std::optional<Utf8Rename> on_bytes
        = line && is_streamed_listing(*line) ? Utf8Rename::of(line->rules) : std::nullopt;
    // Named on bytes, the listing needs neither locale nor translations. The
    // command line is read again for its messages in the interface
    // language: reading it only read files.
    if (!on_bytes) {
        start_application();
        if (!line)
            line = parse_command_line(args, syntax, &error);
    }
    if (!line)
        return usage_error(error);
    if (line->help) {
        print_help();
        return EXIT_OK;
    }
    const bool check = line->extra.contains(u"--check"_s);
    // Where the entries would go decides which names are taken there.
    const std::optional<RenameTarget> target = target_of(*line, &error);
    if (!target)
        return usage_error(error);

    RenameEngine engine;
    engine.rules = line->rules;
    warn_unmatched_pairs(*line);
    warn_unusable_regex(line->rules);
    Output out(stdout);
    if (is_streamed_listing(*line)) {
        list_path_lines(out, engine, *line->path_lines, std::move(on_bytes));
        return finish_output(out);
    }
    const bool listing = !line->json && !check;
    if (line->path_lines)
        line->paths = line->path_lines->rest();
    const NewNameFunction new_name_of = new_names_of(engine, line->manual_names);
    if (listing) {
        const QStringList paths = engine_paths(*line);
        const NumberingIndexes indexes
            = line->rules.numbering_folder ? engine.numbering_indexes(paths) : NumberingIndexes();
        for (qsizetype i = 0; i < paths.size(); ++i)
            print_line(out, line->paths[i], new_name_of(paths[i], indexes.of(i)));
        return finish_output(out);
    }

    const QList<RenameRequest> requests = name_requests(new_name_of, command_entries(engine, *line));
    SystemFileOps ops;
    const QList<Conflict> conflicts = find_conflicts(requests, *target, ops);

    if (line->json)
        out << "[";
    for (qsizetype i = 0; i < requests.size(); ++i) {
        const QString& path = line->paths[i];
        const QString& new_name = requests.at(i).new_name;
        if (!line->json) {
            print_line(out, path, new_name);
            continue;
        }
        out << (i == 0 ? "\n  {\"path\": " : ",\n  {\"path\": ");
        out.json_string(path) << ", \"new_name\": ";
        out.json_string(new_name) << ", \"conflict\": ";
        const Conflict& c = conflicts.at(i);
        if (!c.any()) {
            out << "null}";
            continue;
        }
        out << "{\"kind\": \"" << conflict_word(c.kind) << "\", \"with\": ";
        if (c.with_entry >= 0)
            out.json_string(line->paths.at(c.with_entry));
        else if (!c.with_path.isEmpty())
            out.json_string(c.with_path);
        else
            out << "null";
        out << "}}";
    }
    if (line->json)
        out << (line->paths.isEmpty() ? "]\n" : "\n]\n");
    const int status = finish_output(out);
    const qsizetype conflicted = count_conflicts(conflicts);
    if (status == EXIT_OK && check && conflicted > 0) {
        std::fprintf(stderr, "quorlin-cli: %lld of %lld entries have a conflict\n", qlonglong(conflicted),
            qlonglong(requests.size()));
        return EXIT_FAILED;
    }
    return status;
}

} // namespace quorlin::cli

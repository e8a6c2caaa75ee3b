#include "cli/cli_options.h"

#include "core/base/core_messages.h"
#include "core/engine/regex_problem.h"
#include "core/engine/rule_field_values.h"
#include "core/engine/rule_modules.h"
#include "core/fs/file_status.h"
#include "core/fs/paths.h"
#include "core/records/rule_file.h"
#include "core/text/utf8_bytes.h"

#include <QDir>
#include <QSet>
#include <QStringDecoder>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace quorlin::cli {

namespace {

struct FieldSetting {
    const RuleField* field;
    QString value;
};

std::optional<QString> decode_utf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// `bytes` as a terminal can show them: each byte outside a well-formed
// UTF-8 sequence as \xNN.
QString shown_bytes(QByteArrayView bytes)
{
    QString shown;
    for (qsizetype i = 0; i < bytes.size();) {
        qsizetype length = std::min<qsizetype>(4, bytes.size() - i);
        while (length > 0 && !is_utf8(bytes.sliced(i, length)))
            --length;
        if (length > 0)
            shown += QString::fromUtf8(bytes.sliced(i, length));
        else
            shown += u"\\x%1"_s.arg(uint(uchar(bytes[i])), 2, 16, QChar(u'0'));
        i += std::max<qsizetype>(length, 1);
    }
    return shown;
}

// The names of a pair file by entry path. Without paths the file's old names
// are the entries, in its order; a CSV header row names no existing entry.
bool read_pairs(const QString& file_name, CommandLine& line, QString* error)
{
    const PairFileRead read = read_pair_file(file_name);
    if (read.error) {
        *error = u"cannot read the pair file %1: %2"_s.arg(file_name, shown_message(*read.error));
        return false;
    }
    QList<RenamePair> pairs = read.pairs;
    if (line.paths.isEmpty()) {
        if (read.may_have_header && !pairs.isEmpty()
            && !status_of(engine_path(pairs.first().old_name), false).ok())
            pairs.removeFirst();
        QSet<QString> listed;
        for (const RenamePair& pair : pairs) {
            if (!listed.contains(pair.old_name)) {
                listed.insert(pair.old_name);
                line.paths.append(pair.old_name);
            }
        }
    }
    QList<PairTarget> targets;
    targets.reserve(line.paths.size());
    line.full_paths = engine_paths(line);
    for (qsizetype i = 0; i < line.paths.size(); ++i) {
        const QString& path = line.full_paths.at(i);
        targets.append({int(i), file_name_of(path), path});
    }
    const PairMatches matched = match_pairs(targets, pairs, QDir::currentPath(), read.may_have_header);
    for (const RowName& match : matched.matches)
        line.manual_names.insert(targets.at(match.row).path, match.name);
    line.unmatched_pairs = matched.unmatched;
    return true;
}

} // namespace

std::optional<QStringList> decode_arguments(int argc, char** argv, QString* error)
{
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        auto arg = decode_utf8(argv[i]);
        if (!arg) {
            *error = u"argument %1 is not valid UTF-8: %2"_s.arg(i).arg(shown_bytes(argv[i]));
            return std::nullopt;
        }
        args.append(std::move(*arg));
    }
    return args;
}

std::optional<CommandLine> parse_command_line(
    const QStringList& args, const CommandSyntax& syntax, QString* error)
{
    CommandLine line;
    std::optional<QString> rules_file;
    std::optional<QString> paths_file;
    std::optional<QString> pairs_file;
    QList<FieldSetting> settings;
    QStringList paths;

    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--") {
            paths += args.mid(i + 1);
            break;
        }
        if (!arg.startsWith(u'-') || arg == u"-") {
            paths.append(arg);
            continue;
        }
        if (arg == u"-h" || arg == u"--help") {
            line.help = true;
            return line;
        }
        // "--name value" or "--name=value".
        const qsizetype equals = arg.indexOf(u'=');
        const QString name = equals < 0 ? arg : arg.left(equals);
        std::optional<QString> attached;
        if (equals >= 0)
            attached = arg.mid(equals + 1);
        const auto extra = std::find_if(syntax.extra.begin(), syntax.extra.end(),
            [&](const ExtraOption& option) { return option.name == name; });
        const bool for_paths = name == u"--paths-from" || name == u"--pairs";
        const bool known = name == u"--rules" || name == u"--set" || for_paths || name == u"--json"
            || extra != syntax.extra.end();
        const bool rules_option = name == u"--rules" || name == u"--set";
        if (!known || (name == u"--json" && !syntax.json) || (for_paths && !syntax.paths)
            || (rules_option && !syntax.rules)) {
            *error = u"unknown option %1"_s.arg(name);
            return std::nullopt;
        }
        const bool takes_value = name == u"--json" ? false
            : extra != syntax.extra.end()          ? extra->takes_value
                                                   : true;
        if (!takes_value) {
            if (attached) {
                *error = u"%1 takes no value"_s.arg(name);
                return std::nullopt;
            }
            if (name == u"--json")
                line.json = true;
            else
                line.extra.insert(name, QString());
            continue;
        }
        if (!attached) {
            if (i + 1 >= args.size()) {
                *error = u"%1 needs a value"_s.arg(name);
                return std::nullopt;
            }
            attached = args[++i];
        }
        if (name == u"--set") {
            const qsizetype cut = attached->indexOf(u'=');
            if (cut <= 0) {
                *error = u"--set takes FIELD=VALUE, not \"%1\""_s.arg(*attached);
                return std::nullopt;
            }
            const RuleField* field = find_rule_field(QStringView(*attached).left(cut));
            if (field == nullptr) {
                *error = u"unknown field %1"_s.arg(attached->left(cut));
                return std::nullopt;
            }
            settings.append({field, attached->mid(cut + 1)});
            continue;
        }
        std::optional<QString>* single = name == u"--rules" ? &rules_file
            : name == u"--paths-from"                       ? &paths_file
            : name == u"--pairs"                            ? &pairs_file
                                                            : nullptr;
        if ((single != nullptr && single->has_value()) || line.extra.contains(name)) {
            *error = u"%1 is given twice"_s.arg(name);
            return std::nullopt;
        }
        if (single != nullptr)
            *single = *attached;
        else
            line.extra.insert(name, *attached);
    }

    if (!syntax.paths && !paths.isEmpty()) {
        *error = u"this command takes no paths (first: %1)"_s.arg(paths.first());
        return std::nullopt;
    }
    if (paths_file && !paths.isEmpty()) {
        *error = u"give the paths either as arguments or with --paths-from, not both"_s;
        return std::nullopt;
    }
    if (rules_file) {
        QString reason;
        auto loaded = read_rule_file(*rules_file, &reason);
        if (!loaded) {
            *error = u"cannot load the rule file %1: %2"_s.arg(*rules_file, shown_message(reason));
            return std::nullopt;
        }
        line.rules = *loaded;
    } else {
        line.rules = start_rules();
    }
    for (const FieldSetting& setting : settings) {
        if (!set_rule_field_from_text(line.rules, *setting.field, setting.value, error))
            return std::nullopt;
    }
    if (paths_file) {
        auto read = PathLines::read(*paths_file, error);
        if (!read)
            return std::nullopt;
        // A pair file is matched against every path.
        if (syntax.streamed_paths && !pairs_file)
            line.path_lines = std::move(read);
        else
            paths = read->rest();
    }
    line.paths = std::move(paths);
    if (pairs_file && !read_pairs(*pairs_file, line, error))
        return std::nullopt;
    return line;
}

std::optional<RenameTarget> target_of(const CommandLine& line, QString* error)
{
    const QString to = line.extra.value(u"--to"_s).trimmed();
    if (line.extra.contains(u"--to"_s) && to.isEmpty()) {
        *error = u"--to needs a folder"_s;
        return std::nullopt;
    }
    if (line.extra.contains(u"--copy"_s) && to.isEmpty()) {
        *error = u"--copy needs --to"_s;
        return std::nullopt;
    }
    return RenameTarget {to.isEmpty() ? QString() : engine_path(to), line.extra.contains(u"--copy"_s)};
}

int usage_error(const QString& message)
{
    const QByteArray text = (u"quorlin-cli: "_s + message + u"\nTry 'quorlin-cli --help'.\n"_s).toUtf8();
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
    return EXIT_USAGE;
}

void warn_unmatched_pairs(const CommandLine& line)
{
    if (line.unmatched_pairs.isEmpty())
        return;
    QString text = u"quorlin-cli: %1 pairs name no entry:\n"_s.arg(line.unmatched_pairs.size());
    for (const RenamePair& pair : line.unmatched_pairs)
        text += u"  "_s + pair.old_name + u'\n';
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

void warn_unusable_regex(const RenameRules& rules)
{
    const std::optional<RegexProblem> problem = regex_problem(rules);
    if (!problem)
        return;
    const QByteArray bytes = (u"quorlin-cli: "_s + regex_problem_text(*problem) + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

namespace {

// True when cleaning would change nothing: no empty, "." or ".." part (a
// backslash is left to cleanPath, where it may be a separator).
bool is_clean_relative(QStringView path)
{
    const char16_t* at = path.utf16();
    const char16_t* const end = at + path.size();
    for (const char16_t* part = at;; ++at) {
        if (at != end && *at != u'/') {
            if (*at == u'\\')
                return false;
            continue;
        }
        const std::ptrdiff_t length = at - part;
        if (length == 0 || (length <= 2 && part[0] == u'.' && at[-1] == u'.'))
            return false;
        if (at == end)
            return true;
        part = at + 1;
    }
}

} // namespace

const QString& engine_path(const QString& path, QString& room)
{
    // Without a leading "/" only a path with a colon (a drive, a resource)
    // can be absolute; the general test builds a QFileInfo.
    if ((!path.isEmpty() && path.front() == u'/') || (path.contains(u':') && !QDir::isRelativePath(path)))
        return path;
    // Asked once: the command never changes its folder, and asking per path
    // was a getcwd call for each of them.
    static const QString current_folder = [] {
        const QString folder = QDir::currentPath();
        return folder.endsWith(u'/') ? folder : folder + u'/';
    }();
    // Written over the room's earlier path: no allocation once it is large enough.
    room.resize(current_folder.size() + path.size());
    QChar* at = std::copy(current_folder.cbegin(), current_folder.cend(), room.data());
    std::copy(path.cbegin(), path.cend(), at);
    if (!is_clean_relative(path))
        room = QDir::cleanPath(room);
    return room;
}

QString engine_path(const QString& path)
{
    QString room;
    return engine_path(path, room);
}

QStringList engine_paths(const CommandLine& line)
{
    if (line.full_paths.size() == line.paths.size())
        return line.full_paths;
    QStringList paths;
    paths.reserve(line.paths.size());
    for (const QString& path : line.paths)
        paths.append(engine_path(path));
    return paths;
}

QList<RenameEntry> command_entries(const RenameEngine& engine, const CommandLine& line)
{
    return rename_entries(engine, engine_paths(line));
}

} // namespace quorlin::cli

#include "cli/cli_options.h"

#include "core/base/core_messages.h"
#include "core/engine/rule_field_values.h"
#include "core/engine/rule_modules.h"
#include "core/fs/file_status.h"
#include "core/fs/paths.h"
#include "core/records/rule_file.h"

#include <QDir>
#include <QSet>
#include <QStringDecoder>

#include <cstdio>
#include <cstring>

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

// One path per LF-ended line; a CR before the LF and empty lines are dropped.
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
    for (qsizetype i = 0; i < line.paths.size(); ++i) {
        const QString path = engine_path(line.paths.at(i));
        targets.append({int(i), file_name_of(path), path});
    }
    const PairMatches matched = match_pairs(targets, pairs, QDir::currentPath(), read.may_have_header);
    for (const RowName& match : matched.matches)
        line.manual_names.insert(targets.at(match.row).path, match.name);
    line.unmatched_pairs = matched.unmatched;
    return true;
}

bool is_ascii(QByteArrayView bytes)
{
    // Eight bytes at a time, tested once at the end.
    constexpr quint64 HIGH_BITS = 0x8080808080808080;
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    quint64 all = 0;
    for (; end - at >= 8; at += 8) {
        quint64 word;
        std::memcpy(&word, at, sizeof word);
        all |= word;
    }
    for (; at != end; ++at)
        all |= static_cast<unsigned char>(*at);
    return (all & HIGH_BITS) == 0;
}

// The lines are cut in the bytes and each is decoded on its own, straight
// into its path: no decoded copy of the whole file.
std::optional<QStringList> read_paths_file(const QString& file_name, QString* error)
{
    const Result<QByteArray> read = read_regular_file(file_name);
    if (!read) {
        *error = u"cannot read the paths file %1: %2"_s.arg(file_name, shown_message(read.reason()));
        return std::nullopt;
    }
    const QByteArray& content = *read;
    // A byte order mark is skipped at the start of the file only; in a line
    // it is part of the path.
    constexpr QByteArrayView BOM("\xEF\xBB\xBF");
    QStringDecoder decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const char* data = content.constData();
    const qsizetype size = content.size();
    QStringList paths;
    qsizetype line_number = 0;
    for (qsizetype start = content.startsWith(BOM) ? BOM.size() : 0; start < size;) {
        const auto* line_end
            = static_cast<const char*>(std::memchr(data + start, '\n', std::size_t(size - start)));
        const qsizetype end = line_end ? line_end - data : size;
        ++line_number;
        qsizetype length = end - start;
        if (length > 0 && data[end - 1] == '\r')
            --length;
        if (length > 0) {
            const QByteArrayView bytes(data + start, length);
            // ASCII needs no decoding; Latin-1 widens it the fastest way.
            QString path = is_ascii(bytes) ? QString::fromLatin1(bytes) : decoder(bytes);
            if (decoder.hasError()) {
                *error = u"line %1 of the paths file %2 is not valid UTF-8"_s.arg(line_number).arg(file_name);
                return std::nullopt;
            }
            paths.append(std::move(path));
        }
        start = end + 1;
    }
    return paths;
}

} // namespace

std::optional<QStringList> decode_arguments(int argc, char** argv, QString* error)
{
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        auto arg = decode_utf8(argv[i]);
        if (!arg) {
            *error = u"argument %1 is not valid UTF-8"_s.arg(i);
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
        auto read = read_paths_file(*paths_file, error);
        if (!read)
            return std::nullopt;
        paths = std::move(*read);
    }
    line.paths = std::move(paths);
    if (pairs_file && !read_pairs(*pairs_file, line, error))
        return std::nullopt;
    return line;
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

namespace {

// True when cleaning would change nothing: no empty, "." or ".." part (a
// backslash is left to cleanPath, where it may be a separator).
bool is_clean_relative(QStringView path)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] == u'\\')
            return false;
        if (i < path.size() && path[i] != u'/')
            continue;
        const QStringView part = path.sliced(start, i - start);
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
        start = i + 1;
    }
    return true;
}

} // namespace

QString engine_path(const QString& path)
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
    // One allocation: QString + QString copies the first and grows it.
    QString joined;
    joined.reserve(current_folder.size() + path.size());
    joined.append(current_folder).append(path);
    return is_clean_relative(path) ? joined : QDir::cleanPath(joined);
}

QStringList engine_paths(const CommandLine& line)
{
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

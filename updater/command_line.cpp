#include "updater/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <array>

using namespace Qt::StringLiterals;

namespace updater {

namespace {

struct OptionSpec {
    QString name; // also the value's name in the help
    QString help;
    bool required;
};

const std::array<OptionSpec, 6> OPTIONS {{
    {u"zip"_s, u"Path to local update zip file"_s, false},
    {u"url"_s, u"URL to download update package"_s, false},
    {u"hash"_s, u"Expected SHA256 hash of the package"_s, false},
    {u"dir"_s, u"Installation directory"_s, true},
    {u"exe"_s, u"Main executable name to restart"_s, true},
    {u"pid"_s, u"PID of the main process to wait for"_s, false},
}};

// "Usage: updater [-h] [--zip <zip>] ... --dir <dir> ...": every option, the optional ones bracketed.
QString usage_line(const QString& program)
{
    QString line = u"Usage: "_s + program + u" [-h]"_s;
    for (const OptionSpec& option : OPTIONS) {
        const QString usage = u"--"_s + option.name + u" <"_s + option.name + u'>';
        line += option.required ? u' ' + usage : QString(u" ["_s + usage + u']');
    }
    return line;
}

} // namespace

CommandLine parse_command_line(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Independent Updater"_s);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Show this help message and exit"_s);
    parser.addOption(help);
    for (const OptionSpec& option : OPTIONS)
        parser.addOption(QCommandLineOption(option.name, option.help, option.name));

    CommandLine result;
    // Our own usage line: without an application object Qt cannot name the program.
    const QString program = arguments.isEmpty() ? u"updater"_s : QFileInfo(arguments.constFirst()).fileName();
    result.usage = usage_line(program);
    result.help_text = result.usage + u'\n' + parser.helpText().section(u'\n', 1);

    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) {
        result.show_help = true;
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.error = u"Unexpected argument: "_s + parser.positionalArguments().constFirst();
        return result;
    }

    UpdaterOptions& options = result.options;
    options.zip = parser.value(u"zip"_s);
    options.url = parser.value(u"url"_s);
    options.hash = parser.value(u"hash"_s);
    options.dir = parser.value(u"dir"_s);
    options.exe = parser.value(u"exe"_s);
    if (options.dir.isEmpty() || options.exe.isEmpty()) {
        result.error = u"The options --dir and --exe are required."_s;
        return result;
    }
    if (parser.isSet(u"pid"_s)) {
        const QString pid = parser.value(u"pid"_s);
        bool ok = false;
        options.pid = pid.toLongLong(&ok);
        if (!ok) {
            result.error = u"Invalid --pid value: '"_s + pid + u"' is not an integer."_s;
            return result;
        }
    }
    return result;
}

} // namespace updater

#include "updater/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace updater {

CommandLine parse_command_line(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Independent Updater"_s);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Show this help message and exit"_s);
    const QCommandLineOption zip(u"zip"_s, u"Path to local update zip file"_s, u"zip"_s);
    const QCommandLineOption url(u"url"_s, u"URL to download update package"_s, u"url"_s);
    const QCommandLineOption hash(u"hash"_s, u"Expected SHA256 hash of the package"_s, u"hash"_s);
    const QCommandLineOption dir(u"dir"_s, u"Installation directory"_s, u"dir"_s);
    const QCommandLineOption exe(u"exe"_s, u"Main executable name to restart"_s, u"exe"_s);
    const QCommandLineOption pid(u"pid"_s, u"PID of the main process to wait for"_s, u"pid"_s);
    parser.addOptions({help, zip, url, hash, dir, exe, pid});

    CommandLine result;
    // Our own usage line: without an application object Qt cannot name the program.
    const QString program = arguments.isEmpty() ? u"updater"_s : QFileInfo(arguments.constFirst()).fileName();
    result.usage = u"Usage: "_s + program + u" [options]"_s;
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
    options.zip = parser.value(zip);
    options.url = parser.value(url);
    options.hash = parser.value(hash);
    options.dir = parser.value(dir);
    options.exe = parser.value(exe);
    if (options.dir.isEmpty() || options.exe.isEmpty()) {
        result.error = u"The options --dir and --exe are required."_s;
        return result;
    }
    if (parser.isSet(pid)) {
        bool ok = false;
        options.pid = parser.value(pid).toLongLong(&ok);
        if (!ok) {
            result.error = u"Invalid --pid value: '"_s + parser.value(pid) + u"' is not an integer."_s;
            return result;
        }
    }
    return result;
}

} // namespace updater

#pragma once

#include <QString>
#include <QStringList>

namespace updater {

struct UpdaterOptions {
    QString zip; // local package, or where the download goes
    QString url; // where to download the package from
    QString hash; // expected SHA-256, hexadecimal, any letter case
    QString dir; // installation folder
    QString exe; // main executable inside `dir`
    qint64 pid = 0; // main program to wait for; 0 waits for nothing
};

struct CommandLine {
    UpdaterOptions options;
    bool show_help = false;
    QString error; // set when the command line cannot be used
    QString usage;
    QString help_text;
};

// `arguments` includes the program name first.
CommandLine parse_command_line(const QStringList& arguments);

} // namespace updater

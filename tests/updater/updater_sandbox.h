#pragma once

// Runs a copy of the real updater in a temporary folder, so that its log
// lands there, against archives written here.

#include "support/temp_tree.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace quorlin::test {

struct ZipMember {
    QString name;
    QByteArray data;
    int mode = 0100644; // st_mode as a Unix archiver stores it; 0 stores none
    qint64 declared_size = -1; // the size its headers claim, when not its real one
};

// Python's zipfile keeps member names exactly as given, odd ones included.
inline bool write_zip(const QString& path, const QList<ZipMember>& members)
{
    static const QString script = QStringLiteral(R"(
import base64, json, struct, sys, zipfile
false_sizes = []
with zipfile.ZipFile(sys.argv[1], 'w') as archive:
    for m in json.load(sys.stdin):
        info = zipfile.ZipInfo(m['name'])
        info.compress_type = zipfile.ZIP_DEFLATED
        info.create_system = 3 if m['mode'] else 0
        info.external_attr = m['mode'] << 16
        archive.writestr(info, base64.b64decode(m['data']))
        if m['declared'] >= 0:
            info.file_size = m['declared']
            false_sizes.append((info.header_offset, m['declared']))
with open(sys.argv[1], 'r+b') as archive:
    for offset, size in false_sizes:
        archive.seek(offset + 22)
        archive.write(struct.pack('<I', size))
)");
    QJsonArray list;
    for (const ZipMember& member : members) {
        list.append(QJsonObject {{QStringLiteral("name"), member.name},
            {QStringLiteral("data"), QString::fromLatin1(member.data.toBase64())},
            {QStringLiteral("mode"), member.mode}, {QStringLiteral("declared"), member.declared_size}});
    }
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, path});
    if (!python.waitForStarted())
        return false;
    python.write(QJsonDocument(list).toJson());
    python.closeWriteChannel();
    return python.waitForFinished() && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

// Literal lists of texts, written as a user would read them.
inline QStringList strings(std::initializer_list<const char*> items)
{
    QStringList list;
    for (const char* item : items)
        list.append(QString::fromUtf8(item));
    return list;
}

inline QByteArray read_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct UpdaterRun {
    int exit_code = -1;
    QStringList trace; // what the updater echoed: "status: ...", "progress: N", "finished: ..."
    QStringList log; // log messages, without their time stamps
    QByteArray err;
    qint64 elapsed_ms = 0;

    // The trace without progress lines.
    QStringList statuses() const
    {
        QStringList lines = trace;
        lines.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("progress: ")); });
        return lines;
    }
    QList<int> progress() const
    {
        QList<int> values;
        for (const QString& line : trace) {
            if (line.startsWith(QStringLiteral("progress: ")))
                values.append(line.mid(10).toInt());
        }
        return values;
    }
};

// A script that stands in for the main program: it records the folder it was started in.
inline const QByteArray MAIN_PROGRAM = "#!/bin/sh\npwd > \"$(dirname \"$0\")/restarted_from.txt\"\n";

class UpdaterSandbox {
public:
    UpdaterSandbox()
    {
        tree.folder(QStringLiteral("bin"));
        install = tree.folder(QStringLiteral("app"));
        temp = tree.folder(QStringLiteral("temp"));
        set_updater_folder(QStringLiteral("bin"));
    }

    // Where the copy of the updater (and so its log) lives, relative to the tree.
    void set_updater_folder(const QString& relative)
    {
        if (!updater.isEmpty())
            QFile::remove(updater);
        updater = tree.at(relative + QStringLiteral("/updater"));
        QFile::copy(built_program(QStringLiteral("updater")), updater);
    }

    QString package() const { return tree.at(QStringLiteral("update.zip")); }
    QString log_file() const
    {
        return QFileInfo(updater).absoluteDir().filePath(QStringLiteral("updater_log.txt"));
    }

    void add_main_program(const QString& name = QStringLiteral("quorlin"))
    {
        const QString path = tree.file(QStringLiteral("app/") + name, MAIN_PROGRAM);
        QFile::setPermissions(path,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                | QFile::ReadGroup | QFile::ExeGroup);
    }

    // The folder the main program was restarted in; empty when it was not.
    QString restarted_from(int timeout_ms = 5000) const
    {
        const QString record = tree.at(QStringLiteral("app/restarted_from.txt"));
        static_cast<void>(QTest::qWaitFor([&] { return !read_file(record).isEmpty(); }, timeout_ms));
        return QString::fromLocal8Bit(read_file(record)).trimmed();
    }

    // Starts the updater with --dir and --exe filled in (unless given).
    void start(QProcess& process, QStringList arguments, const QStringList& prefix = {}) const
    {
        if (!arguments.contains(QStringLiteral("--dir")))
            arguments << QStringLiteral("--dir") << install;
        if (!arguments.contains(QStringLiteral("--exe")))
            arguments << QStringLiteral("--exe") << QStringLiteral("quorlin");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TEMP"), temp);
        for (auto it = extra_environment.cbegin(); it != extra_environment.cend(); ++it)
            environment.insert(it.key(), it.value());
        process.setProcessEnvironment(environment);
        const QStringList command = prefix + QStringList {updater} + arguments;
        process.start(command.constFirst(), command.mid(1));
    }

    UpdaterRun run(const QStringList& arguments, const QStringList& prefix = {}) const
    {
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        start(process, arguments, prefix);
        return finish(process, clock);
    }

    UpdaterRun finish(QProcess& process, const QElapsedTimer& clock) const
    {
        UpdaterRun result;
        if (!process.waitForFinished(90000))
            process.kill();
        result.elapsed_ms = clock.elapsed();
        if (process.exitStatus() == QProcess::NormalExit)
            result.exit_code = process.exitCode();
        result.trace = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        result.err = process.readAllStandardError();
        result.log = log_messages();
        return result;
    }

    QStringList log_messages() const
    {
        static const QRegularExpression stamp(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d - )"));
        QStringList messages;
        for (QString line : QString::fromUtf8(read_file(log_file())).split(u'\n', Qt::SkipEmptyParts))
            messages.append(line.remove(stamp));
        return messages;
    }

    TempTree tree;
    QString updater;
    QString install;
    QString temp;
    QMap<QString, QString> extra_environment;
};

// Small volumes live in a mount namespace of their own, so that they go
// when the program on them ends.
inline QStringList in_mount_namespace()
{
    return {QStringLiteral("unshare"), QStringLiteral("--map-root-user"), QStringLiteral("--mount")};
}

// Whether this machine lets a test mount a small volume (not in every container).
inline bool small_volumes_possible(const QString& folder)
{
    QProcess probe;
    probe.start(in_mount_namespace().constFirst(),
        in_mount_namespace().mid(1)
            + QStringList {QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"),
                QStringLiteral("quorlin-test"), folder});
    return probe.waitForFinished() && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

// A command prefix that runs a program with `folder` on a fresh volume of
// `kib` KiB. The folder's entries when the program ends are written to
// `folder` + ".listing", outside the volume.
inline QStringList on_small_volume(const QString& folder, int kib)
{
    static const QString script = QStringLiteral(R"(
folder=$1 size=$2
shift 2
mount -t tmpfs -o size="$size"k quorlin-test "$folder" || exit 125
"$@"
status=$?
ls -A "$folder" > "$folder.listing"
exit $status
)");
    return in_mount_namespace()
        + QStringList {QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"), folder,
            QString::number(kib)};
}

// Every entry below `root`, relative and sorted, folders ending in "/".
inline QStringList listing(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString relative = QDir(root).relativeFilePath(info.filePath());
        if (info.isDir() && !info.isSymLink())
            relative += u'/';
        entries.append(relative);
    }
    entries.sort();
    return entries;
}

} // namespace quorlin::test

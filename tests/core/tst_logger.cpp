#include "core/meta/library_messages.h"
#include "core/records/logger.h"
#include "core/tst_file_ops_fixtures.h"
#include "support/temp_tree.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

const QDateTime FIXED_TIME(QDate(2024, 3, 15), QTime(9, 5, 7));
RenameToolLogger::Clock fixed_clock()
{
    return [] { return FIXED_TIME; };
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QStringList seen_by_previous_handler;
void previous_handler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    seen_by_previous_handler << message;
}

Q_LOGGING_CATEGORY(other_channel, "Other")

} // namespace

class TestLogger : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void first_use_creates_folder_and_empty_error_log()
    {
        TempTree tree;
        RenameToolLogger logger(tree.at(u"install/logs"_s), fixed_clock());
        QCOMPARE(logger.get_log_file_path(), tree.at(u"install/logs/operations_20240315.log"_s));
        QCOMPARE(tree.names(u"install/logs"_s), QStringList {u"error_20240315.log"_s});
        QCOMPARE(contents(logger.error_log_file_path()), QByteArray());
        QCOMPARE(logger.get_log_content(), u"暂无操作日志"_s);
        QVERIFY(logger.export_log(tree.at(u"export.txt"_s)));
        QCOMPARE(contents(tree.at(u"export.txt"_s)), "暂无操作日志");
    }

    // Names may hold line breaks; a line of the log stays one entry.
    void operation_line_shows_control_characters_escaped_data()
    {
        QTest::addColumn<QString>("old_path");
        QTest::addColumn<QString>("new_path");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << u"/d/a.txt"_s << u"/d/b.txt"_s << u"成功"_s
                               << u"[2024-03-15 09:05:07] ✓ 成功 | a.txt → b.txt | 成功"_s;
        QTest::newRow("forged line in a name")
            << u"/d/a\n[2024-03-15 09:05:07] ✓ 成功 | x → y | 成功"_s << u"/d/b\r\t.txt"_s << u"成功"_s
            << u"[2024-03-15 09:05:07] ✓ 成功 | a\\n[2024-03-15 09:05:07] ✓ 成功 | x → y | 成功 → b\\r\\t.txt | 成功"_s;
        QTest::newRow("other breaks")
            << u"/d/a\u2028b\x1b"_s << QString() << u"新文件名含有路径分隔符: x\n/y"_s
            << u"[2024-03-15 09:05:07] ✗ 失败 | a\\u2028b\\x1b →  | 新文件名含有路径分隔符: x\\n/y"_s;
        QTest::newRow("controls past the first eight characters")
            << u"/d/Photo_00001 copy\x7f.JPG"_s << u"/d/Photo_00001 copy.JPG\n"_s << u"成功"_s
            << u"[2024-03-15 09:05:07] ✓ 成功 | Photo_00001 copy\\x7f.JPG → Photo_00001 copy.JPG\\n | 成功"_s;
        QTest::newRow("surrogates: a lone one as ?, a pair as it is")
            << u"/d/a\xD800"
               u"b😀.txt"_s
            << u"/d/c\xDC00\n😀"_s << u"成功"_s
            << u"[2024-03-15 09:05:07] ✓ 成功 | a?b😀.txt → c?\\n😀 | 成功"_s;
    }
    void operation_line_shows_control_characters_escaped()
    {
        QFETCH(QString, old_path);
        QFETCH(QString, new_path);
        QFETCH(QString, message);
        QFETCH(QString, line);
        const RenameOperation op(FIXED_TIME, old_path, new_path, !new_path.isEmpty(), message);
        QCOMPARE(op.to_log_line(), line);
    }

    void runs_on_the_same_day_share_the_log()
    {
        TempTree tree;
        for (int run = 0; run < 2; ++run) {
            RenameToolLogger logger(tree.path(), fixed_clock());
            logger.log_batch_start(1);
            logger.log_rename_operation(u"/d/a.txt"_s, QString(), false, u"Permission denied"_s);
            logger.log_batch_end(0, 1);
        }
        const QString rule(60, u'=');
        const QString batch = u"\n"_s + rule + u"\n[2024-03-15 09:05:07] 开始Quorlin - 共 1 个文件\n"_s + rule
            + u"\n[2024-03-15 09:05:07] ✗ 失败 | a.txt →  | Permission denied\n"_s + rule
            + u"\n[2024-03-15 09:05:07] Quorlin完成 - 成功: 0, 失败: 1\n"_s + rule + u"\n\n"_s;
        QCOMPARE(QString::fromUtf8(contents(tree.at(u"operations_20240315.log"_s))), batch + batch);
        RenameToolLogger reader(tree.path(), fixed_clock());
        QVERIFY(reader.export_log(tree.at(u"export.txt"_s)));
        QCOMPARE(QString::fromUtf8(contents(tree.at(u"export.txt"_s))), batch + batch);
    }

    // The log stays open from the start of a batch to its end, in append
    // mode: a record another writer adds meanwhile lands in time order. The
    // record of an entry that moved is on file at once; those of entries
    // that stayed wait for it or for the batch's end. The bytes are those of
    // a log opened for every record.
    void batch_appends_between_other_writers()
    {
        TempTree tree;
        RenameToolLogger batch(tree.path(), fixed_clock());
        RenameToolLogger other(tree.path(), fixed_clock());
        const QString log = tree.at(u"operations_20240315.log"_s);
        const QString rule(60, u'=');
        const QString header
            = u"\n"_s + rule + u"\n[2024-03-15 09:05:07] 开始Quorlin - 共 3 个文件\n"_s + rule + u"\n"_s;
        batch.log_batch_start(3);
        batch.log_rename_operation(u"/d/c.txt"_s, u"/d/c.txt"_s, true, u"无变化"_s);
        QCOMPARE(QString::fromUtf8(contents(log)), header);
        batch.log_rename_operation(u"/d/a.txt"_s, u"/d/b.txt"_s, true, u"成功"_s);
        const QString moved = header
            + u"[2024-03-15 09:05:07] ✓ 成功 | c.txt → c.txt | 无变化\n"
              u"[2024-03-15 09:05:07] ✓ 成功 | a.txt → b.txt | 成功\n"_s;
        QCOMPARE(QString::fromUtf8(contents(log)), moved);
        other.log_rename_operation(u"/e/x.txt"_s, u"/e/x.txt"_s, true, u"无变化"_s);
        batch.log_rename_operation(u"/d/e.txt"_s, QString(), false, u"Permission denied"_s);
        batch.log_batch_end(1, 1);
        other.log_rename_operation(u"/e/y.txt"_s, QString(), false, u"Permission denied"_s);
        QCOMPARE(QString::fromUtf8(contents(log)),
            moved
                + u"[2024-03-15 09:05:07] ✓ 成功 | x.txt → x.txt | 无变化\n"
                  u"[2024-03-15 09:05:07] ✗ 失败 | e.txt →  | Permission denied\n"_s
                + rule + u"\n[2024-03-15 09:05:07] Quorlin完成 - 成功: 1, 失败: 1\n"_s + rule
                + u"\n\n[2024-03-15 09:05:07] ✗ 失败 | y.txt →  | Permission denied\n"_s);
    }

    // Without a clock of its own the logger reads the system's, converting
    // to local time once a second.
    void system_clock_stamps_each_record()
    {
        TempTree tree;
        const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
        {
            RenameToolLogger logger(tree.path());
            logger.log_batch_start(1);
            logger.log_rename_operation(u"/d/a.txt"_s, u"/d/b.txt"_s, true, u"成功"_s);
            logger.log_batch_end(1, 0);
        }
        const QDateTime after = QDateTime::currentDateTime();
        const QStringList logs = tree.names().filter(u"operations_"_s);
        QCOMPARE(logs.size(), 1);
        const QString text = QString::fromUtf8(contents(tree.at(logs.first())));
        const QRegularExpression stamp(
            u"^\\[(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)\\] "_s, QRegularExpression::MultilineOption);
        int stamps = 0;
        for (auto it = stamp.globalMatch(text); it.hasNext(); ++stamps) {
            const QDateTime at = QDateTime::fromString(it.next().captured(1), u"yyyy-MM-dd HH:mm:ss"_s);
            QVERIFY(at >= before && at <= after);
        }
        QCOMPARE(stamps, 3);
    }

    void unreadable_log_and_failed_export()
    {
        TempTree tree;
        RenameToolLogger logger(tree.path(), fixed_clock());
        tree.folder(u"operations_20240315.log"_s); // in the way of the file
        logger.log_batch_start(1); // skipped without a word
        QCOMPARE(logger.get_log_content(), u"无法读取日志文件"_s);
        QVERIFY(!logger.export_log(tree.at(u"missing/export.txt"_s)));
        // A pipe chosen as the target would block the window until a reader came.
        const QString pipe = tree.at(u"pipe"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(!logger.export_log(pipe));
        QVERIFY(!logger.export_log(tree.path()));
    }

    void error_channel_reaches_error_log()
    {
        TempTree tree;
        seen_by_previous_handler.clear();
        const QtMessageHandler original = qInstallMessageHandler(previous_handler);
        qCCritical(quorlin_log).noquote() << u"before the logger"_s;
        {
            RenameToolLogger logger(tree.path(), fixed_clock());
            qCCritical(quorlin_log).noquote() << u"获取问题反馈链接失败: timed out"_s;
            qCWarning(quorlin_log).noquote() << u"a warning"_s;
            qCCritical(other_channel).noquote() << u"another channel"_s;
            report_library_message(
                LibraryMessageLevel::Warning, u"Exiv2: bad.jpg: Failed to read image data"_s);
            QCOMPARE(contents(logger.error_log_file_path()),
                "2024-03-15 09:05:07 - ERROR - 获取问题反馈链接失败: timed out\n"
                "2024-03-15 09:05:07 - WARNING - Exiv2: bad.jpg: Failed to read image data\n");
        }
        report_library_message(LibraryMessageLevel::Error, u"after the logger"_s);
        qInstallMessageHandler(original);
        QCOMPARE(seen_by_previous_handler,
            (QStringList {u"before the logger"_s, u"获取问题反馈链接失败: timed out"_s, u"a warning"_s,
                u"another channel"_s}));
    }

    void log_folder_rule()
    {
        TempTree tree;
        const QString install = tree.folder(u"install"_s);
        const QString home = tree.folder(u"home"_s);
        QCOMPARE(choose_log_dir(install, home), tree.at(u"install/logs"_s));
        // Installed under a prefix, even a writable one: the per-user folder.
        const QString prefix_bin = tree.folder(u"prefix/bin"_s);
        tree.folder(u"prefix/share/quorlin"_s);
        QCOMPARE(choose_log_dir(prefix_bin, home), home + u"/.quorlin/logs"_s);
        // A system-wide installation that the user cannot write to.
        QFile::setPermissions(tree.path(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                | QFileDevice::ExeOther);
        const int code = run_as_nobody(
            [&] { return choose_log_dir(install, home) == home + u"/.quorlin/logs"_s ? 0 : 1; });
        QCOMPARE(code, 0);
    }
};

QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"

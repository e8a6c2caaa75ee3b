#include "core/engine/rename_engine.h"
#include "support/temp_tree.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace quorlin;
using namespace quorlin::test;

// The auto-date step on a real file whose times the test sets, in a fixed
// zone eight hours east of UTC so that local-time conversion shows.
class TestDateSteps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void placement_and_formats_data();
    void placement_and_formats();
    void named_formats_data();
    void named_formats();
    void time_sources_data();
    void time_sources();
    void creation_time_is_birth_time();
    void vanished_entry_keeps_name_data();
    void vanished_entry_keeps_name();

private:
    TempTree tree_;
    QString file_;
};

void TestDateSteps::initTestCase()
{
    qputenv("TZ", "CST-8");
    QVERIFY(tree_.isValid());
    file_ = tree_.file(QStringLiteral("report.txt"));
    // Modified 2024-12-08 09:05:03.123 local, accessed 2023-01-02 23:30:00 local.
    const QDateTime modified(QDate(2024, 12, 8), QTime(1, 5, 3, 123), Qt::UTC);
    const QDateTime accessed(QDate(2023, 1, 2), QTime(15, 30, 0), Qt::UTC);
    QVERIFY(TempTree::set_times(file_, accessed, modified));
}

void TestDateSteps::placement_and_formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("center");
    QTest::addColumn<int>("distance");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    const QString ymd = QStringLiteral("年月日");
    QTest::newRow("prefix, Chinese key") << ymd << ""
                                         << "" << 1 << false << 0 << "report"
                                         << "20241208_report";
    QTest::newRow("suffix, English key") << "DMY"
                                         << ""
                                         << "" << 2 << false << 0 << "report"
                                         << "report_08122024";
    QTest::newRow("fixed replaces the name") << ymd << ""
                                             << "" << 3 << false << 0 << "report"
                                             << "20241208";
    QTest::newRow("position none") << ymd << "%Y"
                                   << "" << 0 << false << 0 << "report"
                                   << "report";
    QTest::newRow("unknown position") << ymd << ""
                                      << "" << 7 << false << 0 << "report"
                                      << "report";
    QTest::newRow("custom pattern") << ymd << "%Y年%m月%d日"
                                    << "" << 1 << false << 0 << "report"
                                    << "2024年12月08日_report";
    QTest::newRow("separator in a long key") << "YMDHMS"
                                             << ""
                                             << "-" << 1 << false << 0 << "r"
                                             << "2024-12-08-09-05-03_r";
    QTest::newRow("separator unused by one part") << "Y"
                                                  << ""
                                                  << "-" << 2 << false << 0 << "r"
                                                  << "r_2024";
    QTest::newRow("keys are case-sensitive") << "ymd"
                                             << ""
                                             << "" << 2 << false << 0 << "r"
                                             << "r_ymd";
    QTest::newRow("text without directive") << "abc"
                                            << ""
                                            << "" << 2 << false << 0 << "r"
                                            << "r_abc";
    QTest::newRow("bad typed pattern falls back") << "%Q"
                                                  << ""
                                                  << "" << 2 << false << 0 << "r"
                                                  << "r_20241208";
    QTest::newRow("trailing percent falls back") << "%Y%"
                                                 << ""
                                                 << "" << 2 << false << 0 << "r"
                                                 << "r_20241208";
    QTest::newRow("bad custom falls back to the box") << "DMY"
                                                      << "%Q"
                                                      << "" << 2 << false << 0 << "r"
                                                      << "r_08122024";
    QTest::newRow("bad directive in separator") << ymd << ""
                                                << "%Q" << 1 << false << 0 << "r"
                                                << "r";
    QTest::newRow("percent and microseconds") << ymd << "%H%M%S.%f%%"
                                              << "" << 2 << false << 0 << "r"
                                              << "r_090503.123000%";
    QTest::newRow("library directives") << ymd << "%y %j %a %b"
                                        << "" << 2 << false << 0 << "r"
                                        << "r_24 343 Sun Dec";
    QTest::newRow("centre inside") << ymd << ""
                                   << "" << 1 << true << 2 << "abcd"
                                   << "ab_20241208_cd";
    QTest::newRow("centre beyond the end") << ymd << ""
                                           << "" << 1 << true << 10 << "abcd"
                                           << "abcd_20241208";
    QTest::newRow("centre at the length") << ymd << ""
                                          << "" << 1 << true << 4 << "abcd"
                                          << "abcd_20241208";
    QTest::newRow("centre overrides fixed") << ymd << ""
                                            << "" << 3 << true << 0 << "abcd"
                                            << "_20241208_abcd";
    QTest::newRow("centre with unknown position") << ymd << ""
                                                  << "" << 9 << true << 1 << "ab"
                                                  << "a_20241208_b";
    QTest::newRow("centre off with position none") << ymd << ""
                                                   << "" << 0 << true << 1 << "ab"
                                                   << "ab";
}

void TestDateSteps::placement_and_formats()
{
    QFETCH(QString, format);
    QFETCH(QString, custom);
    QFETCH(QString, separator);
    QFETCH(int, position);
    QFETCH(bool, center);
    QFETCH(int, distance);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    RenameEngine engine;
    engine.rules.auto_date_enabled = true;
    engine.rules.auto_date_mode = 1;
    engine.rules.auto_date_format = format;
    engine.rules.auto_date_custom = custom;
    engine.rules.auto_date_sep = separator;
    engine.rules.auto_date_pos = position;
    engine.rules.auto_date_center = center;
    engine.rules.auto_date_distance = distance;
    QCOMPARE(from_text(engine._apply_auto_date(to_text(name), file_)), expected);
}

// Every key of the table, English and Chinese, with the separator "-".
void TestDateSteps::named_formats_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const struct {
        const char* english;
        const char* chinese;
        const char* expected;
    } rows[] = {
        {"DMY", "日月年", "08-12-2024"},
        {"MDY", "月日年", "12-08-2024"},
        {"YMD", "年月日", "2024-12-08"},
        {"YDM", "年日月", "2024-08-12"},
        {"DYM", "日年月", "08-2024-12"},
        {"MYD", "月年日", "12-2024-08"},
        {"DMYHMS", "日月年时分秒", "08-12-2024-09-05-03"},
        {"MDYHMS", "月日年时分秒", "12-08-2024-09-05-03"},
        {"YMDHMS", "年月日时分秒", "2024-12-08-09-05-03"},
        {"Y", "年", "2024"},
        {"M", "月", "12"},
        {"D", "日", "08"},
        {"YM", "年月", "2024-12"},
        {"MD", "月日", "12-08"},
        {"HMS", "时分秒", "09-05-03"},
        {"HM", "时分", "09-05"},
        {"H", "时", "09"},
    };
    for (const auto& row : rows) {
        QTest::newRow(row.english) << QString::fromUtf8(row.english) << QString::fromUtf8(row.expected);
        QTest::newRow(row.chinese) << QString::fromUtf8(row.chinese) << QString::fromUtf8(row.expected);
    }
}

void TestDateSteps::named_formats()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    RenameEngine engine;
    engine.rules.auto_date_mode = 1;
    engine.rules.auto_date_pos = 3;
    engine.rules.auto_date_format = key;
    engine.rules.auto_date_sep = QStringLiteral("-");
    QCOMPARE(from_text(engine._apply_auto_date(to_text(QStringLiteral("x")), file_)), expected);
}

void TestDateSteps::time_sources_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("modification") << 1 << "report_2024-12-08 09:05:03.txt";
    QTest::newRow("access") << 2 << "report_2023-01-02 23:30:00.txt";
}

// Through the whole pipeline: the date follows the name part, before the extension.
void TestDateSteps::time_sources()
{
    QFETCH(int, mode);
    QFETCH(QString, expected);
    RenameEngine engine;
    engine.rules.auto_date_enabled = true;
    engine.rules.auto_date_mode = mode;
    engine.rules.auto_date_pos = 2;
    engine.rules.auto_date_custom = QStringLiteral("%Y-%m-%d %H:%M:%S");
    QCOMPARE(engine.preview_rename(file_), expected);
}

// The file was born now and modified in 2024: the creation source shows the
// birth year where the file system records one, else the modification year.
void TestDateSteps::creation_time_is_birth_time()
{
    struct statx status { };
    QVERIFY(statx(AT_FDCWD, QFile::encodeName(file_).constData(), 0, STATX_BTIME, &status) == 0);
    const bool has_birth_time = status.stx_mask & STATX_BTIME;
    RenameEngine engine;
    engine.rules.auto_date_mode = 0;
    engine.rules.auto_date_pos = 3;
    engine.rules.auto_date_custom = QStringLiteral("%Y");
    const QString year
        = has_birth_time ? QString::number(QDate::currentDate().year()) : QStringLiteral("2024");
    QCOMPARE(from_text(engine._apply_auto_date(to_text(QStringLiteral("x")), file_)), year);
}

void TestDateSteps::vanished_entry_keeps_name_data()
{
    QTest::addColumn<int>("mode");
    for (int mode : {0, 1, 2, 3})
        QTest::addRow("mode %d", mode) << mode;
}

void TestDateSteps::vanished_entry_keeps_name()
{
    QFETCH(int, mode);
    RenameEngine engine;
    engine.rules.auto_date_enabled = true;
    engine.rules.auto_date_mode = mode;
    engine.rules.auto_date_pos = 1;
    QCOMPARE(engine.preview_rename(tree_.at(QStringLiteral("gone.txt"))), QStringLiteral("gone.txt"));
}

QTEST_GUILESS_MAIN(TestDateSteps)
#include "tst_date_steps.moc"

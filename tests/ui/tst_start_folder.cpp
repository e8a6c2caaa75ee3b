#include "support/temp_tree.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/start_folder.h"
#include "ui/widgets/resetable_group_box.h"

#include <QLineEdit>

#include <QUrl>
#include <QtTest>

#include <optional>

using namespace quorlin;
using namespace Qt::StringLiterals;

class TestStartFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::use_temporary_home(); }
    void folder_argument_is_loaded_after_show();
    void several_entries_are_listed_exactly();
    void other_arguments_leave_the_window_empty();
    void terminal_answers_without_a_window_data();
    void terminal_answers_without_a_window();
};

void TestStartFolder::folder_argument_is_loaded_after_show()
{
    test::TempTree tree;
    tree.file(u"照片/a.jpg"_s);
    tree.file(u"照片/b.jpg"_s);
    test::WindowHarness h;

    open_start_arguments(h.w(), {u"--unknown"_s, QUrl::fromLocalFile(tree.at(u"照片"_s)).toString()});
    QVERIFY(h.w().file_list.isEmpty()); // loaded once the event loop runs
    QTRY_COMPARE(h.w().file_list.size(), 2);
    QStringList loaded = h.w().file_list;
    loaded.sort();
    QCOMPARE(loaded, (QStringList {tree.at(u"照片/a.jpg"_s), tree.at(u"照片/b.jpg"_s)}));
}

// A selection handed over by a file manager: exactly those files and
// folders become rows, folders as entries of their own, and they rename.
void TestStartFolder::several_entries_are_listed_exactly()
{
    test::TempTree tree;
    const QString file = tree.file(u"相册/b.txt"_s);
    const QString folder = tree.folder(u"相册/a 2024"_s);
    tree.file(u"相册/a 2024/inside.jpg"_s);
    tree.file(u"相册/not chosen.txt"_s);
    test::WindowHarness h;

    open_start_arguments(h.w(), {file, QUrl::fromLocalFile(folder).toString(), file});
    QTRY_COMPARE(h.w().file_list.size(), 2);
    QCOMPARE(h.row_paths(), (QStringList {file, folder}));
    QCOMPARE(h.status(), u"已载入 2 个条目"_s);

    h.w().add_check->setChecked(true);
    h.w().add_prefix->setText(u"x-"_s);
    QCOMPARE(h.column(1), (QStringList {u"x-b.txt"_s, u"📁 x-a 2024"_s}));
}

void TestStartFolder::other_arguments_leave_the_window_empty()
{
    test::TempTree tree;
    test::WindowHarness h;
    open_start_arguments(h.w(), {u"-x"_s, tree.at(u"missing"_s)});
    QTest::qWait(50);
    QVERIFY(h.w().file_list.isEmpty());
    QVERIFY(h.dialogs.shown.isEmpty());
}

void TestStartFolder::terminal_answers_without_a_window_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("version") << QStringList {u"--version"_s} << 0 << QByteArray("quorlin 1.0.1\n")
                             << QByteArray();
    QTest::newRow("help") << QStringList {u"--help"_s} << 0
                          << QByteArray("Usage: quorlin [FOLDER | ENTRY...]\n") << QByteArray();
    QTest::newRow("no display") << QStringList {} << 1 << QByteArray()
                                << QByteArray(
                                       "quorlin: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY "
                                       "is set); quorlin-cli renames without one\n");
}

// Asked from a terminal without a display: answered there, no window, no abort.
void TestStartFolder::terminal_answers_without_a_window()
{
    QFETCH(QStringList, args);
    QFETCH(int, exit_code);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QList<std::pair<const char*, std::optional<QByteArray>>> kept;
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        kept.append({variable,
            qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt});
        qunsetenv(variable);
    }
    const test::ProcessResult r = test::run_program(test::built_program(u"quorlin"_s), args);
    for (const auto& [variable, value] : kept) {
        if (value)
            qputenv(variable, *value);
    }
    QCOMPARE(r.exit_code, exit_code);
    QVERIFY2(r.out.startsWith(out), r.out.constData());
    QCOMPARE(r.err, err);
}

QTEST_MAIN(TestStartFolder)
#include "tst_start_folder.moc"

#include "support/temp_tree.h"
#include "support/ui/folder_window.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/main_window/preview_conflicts.h"
#include "ui/widgets/resetable_group_box.h"

#include <QAction>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

// The 选项 menu's items that change what loads and renames do.
class TestRenameOptions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        use_temporary_home();
        use_temporary_logs();
    }

    void keep_numbering_goes_on_after_the_batch_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("numbering_break");
        QTest::addColumn<int>("next_start");
        QTest::newRow("reset") << false << 0 << 1;
        QTest::newRow("kept") << true << 0 << 7; // 1, 3, 5 given, then 7
        QTest::newRow("kept with a break of 2") << true << 2 << 3; // 1, 3, 1 given, then 3
    }
    void keep_numbering_goes_on_after_the_batch()
    {
        QFETCH(bool, keep);
        QFETCH(int, numbering_break);
        QFETCH(int, next_start);
        FolderWindow f({u"a"_s, u"b"_s, u"c"_s, u"dd"_s});
        WindowHarness& h = f.h;
        h.w().keep_numbering_action->setChecked(keep);
        h.w().numbering_check->setChecked(true);
        h.w().numbering_mode->setCurrentIndex(1);
        h.w().numbering_increment->setValue(2);
        h.w().numbering_break->setValue(numbering_break);
        h.w().filter_max_name_len->setValue(1);
        QVERIFY(h.w().file_table->isRowHidden(3));
        for (const int row : {0, 1, 2})
            h.click(row);
        h.w().confirm_selection();
        h.dialogs.question_answers.enqueue(true);
        const QSignalSpy passes(&h.w(), &MainWindow::preview_started);
        h.w().execute_rename();
        // The reset after the batch is one pass, and the filter it clears
        // hides nothing any more.
        QCOMPARE(passes.count(), 1);
        QVERIFY(!h.w().file_table->isRowHidden(3));
        QCOMPARE(h.w().numbering_start->value(), next_start);
        QCOMPARE(h.w().numbering_check->isChecked(), keep);
        QCOMPARE(h.w().numbering_increment->value(), keep ? 2 : 1);
        if (keep)
            QCOMPARE(h.cell(0, 1), QString::number(next_start) + u"1a"_s); // the renamed "1a" previewed again
    }

    // 文件夹 numbers each folder's rows on their own, in the preview and
    // the rename alike, and 保持自动编号 goes on after the highest number.
    void numbering_restarts_in_each_folder()
    {
        TempTree tree;
        for (const QString& name : {u"a/1.txt"_s, u"a/3.txt"_s, u"b/2.txt"_s, u"b/4.txt"_s})
            tree.file(name);
        WindowHarness h;
        h.w().load_folder(tree.path(), true);
        h.w().sort_files(u"name"_s);
        h.w().keep_numbering_action->setChecked(true);
        h.w().numbering_check->setChecked(true);
        h.w().numbering_mode->setCurrentIndex(1);
        h.w().numbering_separator->setText(u"_"_s);
        // Sorted by name, the two folders' files alternate.
        QCOMPARE(
            h.column(0), (QStringList {u"1.txt"_s, u"2.txt"_s, u"3.txt"_s, u"4.txt"_s, u"📁 a"_s, u"📁 b"_s}));
        QCOMPARE(h.column(1),
            (QStringList {u"1_1.txt"_s, u"2_2.txt"_s, u"3_3.txt"_s, u"4_4.txt"_s, u"📁 5_a"_s, u"📁 6_b"_s}));
        h.w().numbering_folder->setChecked(true);
        QCOMPARE(h.column(1),
            (QStringList {u"1_1.txt"_s, u"1_2.txt"_s, u"2_3.txt"_s, u"2_4.txt"_s, u"📁 1_a"_s, u"📁 2_b"_s}));

        h.w().select_all_files();
        h.dialogs.question_answers.enqueue(true);
        h.w().execute_rename();
        QCOMPARE(tree.names(), (QStringList {u"1_a"_s, u"2_b"_s}));
        QCOMPARE(tree.names(u"1_a"_s), (QStringList {u"1_1.txt"_s, u"2_3.txt"_s}));
        QCOMPARE(tree.names(u"2_b"_s), (QStringList {u"1_2.txt"_s, u"2_4.txt"_s}));
        QVERIFY(h.w().numbering_folder->isChecked());
        QCOMPARE(h.w().numbering_start->value(), 3);
    }

    void overwrite_moves_the_held_name_to_the_trash()
    {
        TempTree tree;
        TempTree data;
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        tree.file(u"a.jpg"_s, "new");
        tree.file(u"photo.jpg"_s, "old");
        WindowHarness h;
        h.w().load_folder(tree.path(), false);
        h.w().sort_files(u"name"_s);
        h.w().overwrite_action->setChecked(true);
        h.click(0);
        h.w().confirm_selection();
        h.w().name_check->setChecked(true);
        h.w().name_mode->setCurrentIndex(2);
        h.w().name_fixed->setText(u"photo"_s);
        QVERIFY(QTest::qWaitFor([&] { return !h.w().preview_conflicts->checking(); }, 5000));
        QCOMPARE(h.cell(0, 7), QString()); // freed through the trash: no conflict
        h.dialogs.question_answers.enqueue(true);
        h.w().execute_rename();
        QCOMPARE(h.dialogs.last().text,
            u"确定要重命名选中的 1 个文件吗？\n\n将应用以下模块: 文件名\n\n其中 1 个已存在的目标将先移到回收站。"_s);
        QCOMPARE(tree.names(), QStringList {u"photo.jpg"_s});
        QCOMPARE(data.names(u"Trash/files"_s), QStringList {u"photo.jpg"_s});
        h.w().undo_rename();
        QCOMPARE(tree.names(), (QStringList {u"a.jpg"_s, u"photo.jpg"_s}));
    }

    void copy_to_new_location_is_the_check_box()
    {
        WindowHarness h;
        h.w().copy_to_new_action->setChecked(true);
        QVERIFY(h.w().new_location_copy->isChecked());
        h.w().new_location_copy->setChecked(false);
        QVERIFY(!h.w().copy_to_new_action->isChecked());
    }

    void ignore_hidden_leaves_hidden_entries_out()
    {
        TempTree tree;
        for (const QString& name : {u"a.txt"_s, u".hidden"_s, u".dir/x.txt"_s, u"sub/y.txt"_s, u"sub/.z"_s})
            tree.file(name);
        WindowHarness h;
        QAction* ignore = h.w().action("ignore_hidden_files");
        h.w().load_folder(tree.path(), false);
        QCOMPARE(h.w().file_list.size(), 4);
        ignore->trigger(); // checks it and reloads
        QVERIFY(ignore->isChecked());
        QStringList shown = h.w().file_list;
        shown.sort();
        QCOMPARE(shown, (QStringList {tree.at(u"a.txt"_s), tree.at(u"sub"_s)}));
        h.w().load_folder(tree.path(), true);
        shown = h.w().file_list;
        shown.sort();
        QCOMPARE(shown, (QStringList {tree.at(u"a.txt"_s), tree.at(u"sub"_s), tree.at(u"sub/y.txt"_s)}));
        QVERIFY(h.drop({tree.at(u".hidden"_s), tree.at(u"sub/.z"_s)}));
        QCOMPARE(h.w().file_list.size(), 3);
        ignore->trigger(); // unchecked: the hidden entries come back
        QCOMPARE(h.w().file_list.size(), 4);
        QVERIFY(h.w().file_list.contains(tree.at(u".hidden"_s)));
    }
};

QTEST_MAIN(TestRenameOptions)
#include "tst_rename_options.moc"

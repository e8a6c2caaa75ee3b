#include "core/tst_file_ops_fixtures.h"
#include "support/temp_tree.h"
#include "support/ui/folder_window.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/widgets/resetable_group_box.h"

#include <QAction>
#include <QDialog>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

const QString RED = u"#ff0000"_s;
const QString DARK_GREEN = u"#008000"_s;

// Rows confirmed by clicking, as the user does.
struct RenameFixture : FolderWindow {
    using FolderWindow::FolderWindow;
    void replace(const QString& find, const QString& with)
    {
        h.w().replace_check->setChecked(true);
        h.w().replace_find->setText(find);
        h.w().replace_with->setText(with);
    }
    QString status_colour(int row) const { return h.item(row, 7).foreground().color().name(); }
};

} // namespace

class TestRenameWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        use_temporary_home();
        use_temporary_logs();
    }

    // Each test starts without the batches of the tests before it.
    void init() { QDir(QDir::homePath() + u"/.quorlin/journal"_s).removeRecursively(); }

    void refusals_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<bool>("module");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("no files") << 0 << QList<int>() << true << u"information"_s << u"提示"_s
                                  << u"没有文件需要重命名"_s;
        QTest::newRow("no selection") << 2 << QList<int>() << true << u"information"_s << u"提示"_s
                                      << u"请先选择要重命名的文件\n\n提示：点击文件行选中，或使用全选按钮"_s;
        // Rows beyond the list cannot be selected.
        QTest::newRow("rows beyond the list")
            << 2 << QList<int> {5} << true << u"information"_s << u"提示"_s
            << u"请先选择要重命名的文件\n\n提示：点击文件行选中，或使用全选按钮"_s;
        QTest::newRow("no module")
            << 2 << QList<int> {0} << false << u"warning"_s << u"未勾选模块"_s
            << u"您尚未勾选任何重命名模块！\n\n请先在下方规则面板中：\n1. "
               u"配置需要的重命名规则\n2. 勾选对应模块的复选框\n\n只有勾选的模块才会在重命名时生效。"
               u"\n\n提示：如果只想移动文件，请勾选'新位置(13)'并填写目标路径。"_s;
    }
    void refusals()
    {
        QFETCH(int, files);
        QFETCH(QList<int>, rows);
        QFETCH(bool, module);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, text);
        RenameFixture f(QStringList {u"a.txt"_s, u"b.txt"_s}.mid(0, files));
        if (module)
            f.replace(u"a"_s, u"z"_s);
        select_rows(f.h.w(), rows);
        // A ticked module without input does not count.
        f.h.w().regex_check->setChecked(true);
        f.h.w().action("execute_rename")->trigger();
        QCOMPARE(f.h.dialogs.shown.size(), 1);
        QCOMPARE(f.h.dialogs.last().kind, kind);
        QCOMPARE(f.h.dialogs.last().title, title);
        QCOMPARE(f.h.dialogs.last().text, text);
        const QStringList all {u"a.txt=a.txt"_s, u"b.txt=b.txt"_s};
        QCOMPARE(tree_listing(f.tree.path()), all.mid(0, files));
    }

    void confirmation_lists_modules_and_no_changes_nothing()
    {
        RenameFixture f({u"a.txt"_s, u"b.txt"_s});
        f.replace(u"a"_s, u"z"_s);
        f.h.w().case_check->setChecked(true);
        f.h.w().new_location_path->setText(u"  "_s + f.tree.at(u"out"_s) + u" "_s);
        f.select({u"a.txt"_s, u"b.txt"_s});
        f.h.dialogs.question_answers.enqueue(false);
        f.h.w().execute_rename();
        QCOMPARE(f.h.dialogs.last().title, u"确认重命名"_s);
        QCOMPARE(f.h.dialogs.last().text,
            u"确定要重命名选中的 2 个文件吗？\n\n将应用以下模块: 替换, 大小写, 新位置"_s);
        QCOMPARE(tree_listing(f.tree.path()), (QStringList {u"a.txt=a.txt"_s, u"b.txt=b.txt"_s}));
        QCOMPARE(f.h.column(7), (QStringList {QString(), QString()}));
        QVERIFY(f.h.w().replace_check->isChecked());
    }

    void batch_marks_rows_and_resets_modules()
    {
        RenameFixture f({u"keep.txt"_s, u"x1.txt"_s, u"x2.txt"_s, u"y2.txt"_s});
        f.replace(u"x"_s, u"y"_s);
        f.select({u"keep.txt"_s, u"x1.txt"_s, u"x2.txt"_s});
        const QString keep_colour = f.status_colour(f.row_of(u"keep.txt"_s));
        f.h.dialogs.question_answers.enqueue(true);
        f.h.w().execute_rename();

        QCOMPARE(f.h.column(7), (QStringList {u"- 无变化"_s, u"✓ 成功"_s, u"✗ 目标已存在"_s, QString()}));
        QCOMPARE(f.status_colour(0), keep_colour);
        QCOMPARE(f.status_colour(1), DARK_GREEN);
        QCOMPARE(f.status_colour(2), RED);
        QCOMPARE(f.h.column(0), (QStringList {u"keep.txt"_s, u"y1.txt"_s, u"x2.txt"_s, u"y2.txt"_s}));
        const QStringList paths {
            f.tree.at(u"keep.txt"_s), f.tree.at(u"y1.txt"_s), f.tree.at(u"x2.txt"_s), f.tree.at(u"y2.txt"_s)};
        QCOMPARE(f.h.w().file_list, paths);
        QCOMPARE(f.h.row_paths(), paths);
        QCOMPARE(f.h.status(), u"重命名完成: 1 成功, 1 失败"_s);
        QCOMPARE(tree_listing(f.tree.path()),
            (QStringList {
                u"keep.txt=keep.txt"_s, u"x2.txt=x2.txt"_s, u"y1.txt=x1.txt"_s, u"y2.txt=y2.txt"_s}));
        // Modules reset, and the preview follows them.
        QVERIFY(!f.h.w().replace_check->isChecked());
        QCOMPARE(f.h.w().replace_find->text(), QString());
        QCOMPARE(f.h.column(1), (QStringList {u"keep.txt"_s, u"y1.txt"_s, u"x2.txt"_s, u"y2.txt"_s}));
        QCOMPARE(f.h.w().rename_history.size(), 1);
    }

    void folder_row_shows_bare_new_name()
    {
        RenameFixture f({u"x.txt"_s});
        f.tree.folder(u"xdir"_s);
        f.h.w().load_folder(f.tree.path(), false);
        f.h.w().sort_files(u"name"_s);
        f.replace(u"x"_s, u"y"_s);
        f.h.w().select_all_files();
        QVERIFY(f.h.cell(f.row_of(u"xdir"_s), 0) != u"xdir"_s); // shown with the folder mark
        f.h.dialogs.question_answers.enqueue(true);
        f.h.w().execute_rename();
        const int row = int(f.h.w().file_list.indexOf(f.tree.at(u"ydir"_s)));
        QCOMPARE(f.h.cell(row, 0), u"ydir"_s);
        // Its new name is its name: the folder sign in front is no change.
        QCOMPARE(f.h.cell(row, 1), u"📁 ydir"_s);
        QVERIFY(!f.h.marks_change(row));
        QString names;
        f.h.dialogs.exec_handlers.enqueue([&](QDialog& dialog) {
            names = dialog.findChild<QPlainTextEdit*>()->toPlainText();
            return int(QDialog::Rejected);
        });
        f.h.w().action("debug_new_names")->trigger();
        QVERIFY2(names.contains(u"[%1] - 未更改\n    原名: 📁 ydir\n"_s.arg(row + 1)), qPrintable(names));
    }

    // Entries below a renamed folder move with it in the rows: a second
    // batch on one of them and the undo find them where they are.
    void rows_below_a_renamed_folder_follow_it_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("in_thread");
        for (const bool in_thread : {false, true}) {
            // A small batch follows the rows on its own thread when the table is large.
            const char* where = in_thread ? ", rows followed on the batch's thread" : "";
            QTest::addRow("sub-folder load%s", where) << false << in_thread;
            // Without a shown folder the undo reloads nothing.
            QTest::addRow("entries listed%s", where) << true << in_thread;
        }
    }
    void rows_below_a_renamed_folder_follow_it()
    {
        QFETCH(bool, listed);
        QFETCH(bool, in_thread);
        TempTree tree;
        tree.file(u"d1/x1.txt"_s, "x");
        tree.file(u"d1/s/y1.txt"_s, "y");
        const auto paths = [&tree](const QStringList& names) {
            QStringList out;
            for (const QString& name : names)
                out << tree.at(name);
            return out;
        };
        // A sub-folder load lists the files of nested folders, not the folders.
        const QStringList start = paths({u"d1"_s, u"d1/s/y1.txt"_s, u"d1/x1.txt"_s});
        WindowHarness h;
        if (in_thread)
            h.w().rows_followed_in_thread_from = 1;
        if (listed)
            h.w().add_entries(start);
        else
            h.w().load_folder(tree.path(), true);
        const auto sorted_rows = [&h] {
            QStringList rows = h.w().file_list;
            rows.sort();
            return rows;
        };
        QCOMPARE(sorted_rows(), start);
        const auto rename = [&h](const QString& find, const QString& with) {
            h.w().replace_check->setChecked(true);
            h.w().replace_find->setText(find);
            h.w().replace_with->setText(with);
            h.dialogs.question_answers.enqueue(true);
            h.w().execute_rename();
        };

        // The file in the nested folder is not in the batch.
        select_rows(
            h.w(), {int(h.w().file_list.indexOf(start.at(0))), int(h.w().file_list.indexOf(start.at(2)))});
        rename(u"1"_s, u"2"_s);
        QCOMPARE(tree_listing(tree.path()),
            (QStringList {u"d2/"_s, u"d2/s/"_s, u"d2/s/y1.txt=y"_s, u"d2/x2.txt=x"_s}));
        QCOMPARE(sorted_rows(), paths({u"d2"_s, u"d2/s/y1.txt"_s, u"d2/x2.txt"_s}));
        QCOMPARE(h.row_paths(), h.w().file_list);
        QCOMPARE(h.cell(h.w().file_list.indexOf(tree.at(u"d2/s/y1.txt"_s)), 7), QString());

        const int y = int(h.column(0).indexOf(u"y1.txt"_s));
        select_rows(h.w(), {y});
        rename(u"y"_s, u"z"_s);
        QCOMPARE(h.cell(y, 7), u"✓ 成功"_s);
        QCOMPARE(h.status(), u"重命名完成: 1 成功, 0 失败"_s);
        QCOMPARE(h.w().file_list.at(y), tree.at(u"d2/s/z1.txt"_s));
        QCOMPARE(tree_listing(tree.path()),
            (QStringList {u"d2/"_s, u"d2/s/"_s, u"d2/s/z1.txt=y"_s, u"d2/x2.txt=x"_s}));

        h.w().undo_rename();
        QCOMPARE(h.dialogs.last().text, u"已撤消 1 个文件的重命名"_s);
        if (listed)
            QCOMPARE(sorted_rows(), paths({u"d2"_s, u"d2/s/y1.txt"_s, u"d2/x2.txt"_s}));
        h.w().undo_rename();
        QCOMPARE(h.dialogs.last().text, u"已撤消 2 个文件的重命名"_s);
        QCOMPARE(tree_listing(tree.path()),
            (QStringList {u"d1/"_s, u"d1/s/"_s, u"d1/s/y1.txt=y"_s, u"d1/x1.txt=x"_s}));
        // The load's folder comes again as the 子文件夹 box says: without its entries.
        QCOMPARE(sorted_rows(), listed ? start : start.first(1));
    }

    // Two folders trading names go through a temporary name, a folder inside
    // one of them renamed first: what is below each ends with it.
    void rows_below_swapped_folders_follow_them()
    {
        TempTree tree;
        tree.file(u"p/in/a.txt"_s, "a");
        tree.file(u"q/b.txt"_s, "b");
        WindowHarness h;
        h.w().add_entries({tree.at(u"p"_s), tree.at(u"p/in"_s), tree.at(u"p/in/a.txt"_s), tree.at(u"q"_s),
            tree.at(u"q/b.txt"_s)});
        h.w().set_manual_name(0, u"q"_s);
        h.w().set_manual_name(1, u"deep"_s);
        h.w().set_manual_name(3, u"p"_s);
        h.w().set_manual_name(4, u"c.txt"_s);
        select_rows(h.w(), {0, 1, 3, 4});
        h.dialogs.question_answers.enqueue(true);
        h.w().execute_rename();
        QCOMPARE(tree_listing(tree.path()),
            (QStringList {u"p/"_s, u"p/c.txt=b"_s, u"q/"_s, u"q/deep/"_s, u"q/deep/a.txt=a"_s}));
        QCOMPARE(h.w().file_list,
            (QStringList {tree.at(u"q"_s), tree.at(u"q/deep"_s), tree.at(u"q/deep/a.txt"_s), tree.at(u"p"_s),
                tree.at(u"p/c.txt"_s)}));
        QCOMPARE(h.row_paths(), h.w().file_list);
        QCOMPARE(h.cell(2, 0), u"a.txt"_s);
        QCOMPARE(h.column(7), (QStringList {u"✓ 成功"_s, u"✓ 成功"_s, QString(), u"✓ 成功"_s, u"✓ 成功"_s}));
    }

    void numbering_counts_selection_positions()
    {
        RenameFixture f({u"f0.txt"_s, u"f1.txt"_s, u"f2.txt"_s, u"f3.txt"_s, u"f4.txt"_s, u"f5.txt"_s});
        f.h.w().numbering_check->setChecked(true);
        f.h.w().numbering_separator->setText(u"-"_s);
        f.h.w().numbering_mode->setCurrentIndex(2);
        f.select({u"f3.txt"_s, u"f5.txt"_s});
        QCOMPARE(f.h.column(1).mid(3), (QStringList {u"f3-1.txt"_s, u"f4.txt"_s, u"f5-2.txt"_s}));
        f.h.dialogs.question_answers.enqueue(true);
        f.h.w().execute_rename();
        QCOMPARE(f.h.column(0).mid(3), (QStringList {u"f3-1.txt"_s, u"f4.txt"_s, u"f5-2.txt"_s}));
    }

    void new_location_alone_moves_entries()
    {
        RenameFixture f({u"a.txt"_s, u"b.txt"_s});
        f.h.w().new_location_path->setText(f.tree.at(u"out/new"_s));
        f.select({u"b.txt"_s});
        // A name tool's name in the new-name column; no module input changes at the reset.
        f.h.w().file_rows->setData(
            f.h.w().file_rows->index(f.row_of(u"b.txt"_s), 1), u"imported.txt"_s, Qt::EditRole);
        f.h.dialogs.question_answers.enqueue(true);
        f.h.w().execute_rename();
        QVERIFY(f.h.dialogs.last().text.endsWith(u"将应用以下模块: 新位置"_s));
        QCOMPARE(f.h.w().file_list, (QStringList {f.tree.at(u"a.txt"_s), f.tree.at(u"out/new/b.txt"_s)}));
        QCOMPARE(tree_listing(f.tree.path()),
            (QStringList {u"a.txt=a.txt"_s, u"out/"_s, u"out/new/"_s, u"out/new/b.txt=b.txt"_s}));
        QCOMPARE(f.h.w().new_location_path->text(), QString());
        QCOMPARE(f.h.column(1), (QStringList {u"a.txt"_s, u"b.txt"_s}));
    }

    // A typed folder name means a folder beside the entries, wherever the
    // program was started.
    void relative_new_location_lies_in_the_shown_folder()
    {
        RenameFixture f({u"a.txt"_s});
        QTemporaryDir elsewhere;
        const QString started_in = QDir::currentPath();
        QDir::setCurrent(elsewhere.path());
        const auto back = qScopeGuard([&] { QDir::setCurrent(started_in); });
        f.h.w().new_location_path->setText(u"sorted"_s);
        f.select({u"a.txt"_s});
        f.h.dialogs.question_answers.enqueue(true);
        f.h.w().execute_rename();
        QCOMPARE(tree_listing(f.tree.path()), (QStringList {u"sorted/"_s, u"sorted/a.txt=a.txt"_s}));
        QCOMPARE(tree_listing(elsewhere.path()), QStringList());
        QCOMPARE(f.h.w().file_list, QStringList {f.tree.at(u"sorted/a.txt"_s)});
    }

    void undo_restores_batches_newest_first()
    {
        RenameFixture f({u"x1.txt"_s, u"x2.txt"_s});
        f.h.w().undo_rename();
        QCOMPARE(f.h.dialogs.last().text, u"没有可撤消的重命名操作"_s);
        for (const auto& [find, with] : {std::pair(u"x"_s, u"y"_s), std::pair(u"y"_s, u"z"_s)}) {
            f.replace(find, with);
            f.h.w().select_all_files();
            f.h.dialogs.question_answers.enqueue(true);
            f.h.w().execute_rename();
        }
        QCOMPARE(f.tree.names(), (QStringList {u"z1.txt"_s, u"z2.txt"_s}));
        f.h.w().action("undo_rename")->trigger();
        QCOMPARE(f.h.dialogs.last().title, u"撤消完成"_s);
        QCOMPARE(f.h.dialogs.last().text, u"已撤消 2 个文件的重命名"_s);
        QCOMPARE(f.h.w().file_list, (QStringList {f.tree.at(u"y1.txt"_s), f.tree.at(u"y2.txt"_s)}));
        f.h.w().undo_rename();
        QCOMPARE(tree_listing(f.tree.path()), (QStringList {u"x1.txt=x1.txt"_s, u"x2.txt=x2.txt"_s}));
        QVERIFY(f.h.w().rename_history.isEmpty());
    }

    // Entries moved to another volume come back; one that cannot says where
    // it stays and why.
    void undo_across_volumes_names_what_stayed()
    {
        RenameFixture f({u"a.txt"_s, u"b.txt"_s});
        struct FullOnTheWayBack : FoldersAreVolumesOps {
            QString full;
            FileResult move_no_replace(const QString& from, const QString& to) override
            {
                return to == full ? FileResult::failure(ENOSPC)
                                  : FoldersAreVolumesOps::move_no_replace(from, to);
            }
        } ops;
        ops.full = f.tree.at(u"b.txt"_s);
        f.h.w().rename_file_ops = &ops;
        f.h.w().new_location_path->setText(f.tree.at(u"out"_s));
        f.h.w().select_all_files();
        f.h.dialogs.question_answers.enqueue(true);
        f.h.w().execute_rename();
        QCOMPARE(f.tree.names(), QStringList {u"out"_s});

        f.h.w().undo_rename();
        QCOMPARE(f.h.dialogs.last().kind, u"warning"_s);
        QCOMPARE(f.h.dialogs.last().title, u"撤消完成"_s);
        QCOMPARE(f.h.dialogs.last().text,
            u"已撤消 1 个文件的重命名\n\n以下 1 项未能撤消，仍在现在的位置:\n"_s + f.tree.at(u"out/b.txt"_s)
                + u"\n    No space left on device"_s);
        QCOMPARE(
            tree_listing(f.tree.path()), (QStringList {u"a.txt=a.txt"_s, u"out/"_s, u"out/b.txt=b.txt"_s}));
    }

    void undo_script_is_saved()
    {
        RenameFixture f({u"x1.txt"_s});
        f.h.w().create_undo_batch();
        QCOMPARE(f.h.dialogs.last().text, u"没有重命名历史记录"_s);
        f.replace(u"x"_s, u"y"_s);
        f.h.w().select_all_files();
        f.h.dialogs.question_answers.enqueue(true);
        f.h.w().execute_rename();

        const QString script = f.tree.at(u"undo_rename.sh"_s);
        f.h.dialogs.path_answers.enqueue(script);
        f.h.w().action("create_undo_batch")->trigger();
        const auto& shown = f.h.dialogs.shown;
        QCOMPARE(shown.at(shown.size() - 2).title, u"保存撤消批处理"_s);
        QCOMPARE(shown.at(shown.size() - 2).dir, u"undo_rename.sh"_s);
        QCOMPARE(shown.at(shown.size() - 2).text, u"Shell 脚本 (*.sh)"_s);
        QCOMPARE(f.h.dialogs.last().title, u"成功"_s);
        QCOMPARE(f.h.dialogs.last().text, u"撤消批处理已保存到:\n"_s + script);
        QCOMPARE(run_program(u"sh"_s, {script}).exit_code, 0);
        QVERIFY(QFile::exists(f.tree.at(u"x1.txt"_s)));

        f.h.dialogs.path_answers.enqueue(f.tree.at(u"missing/undo.sh"_s));
        f.h.w().create_undo_batch();
        QCOMPARE(f.h.dialogs.last().title, u"错误"_s);
        QVERIFY(f.h.dialogs.last().text.startsWith(u"保存失败: "_s));

        // A pipe would block the window until someone read it.
        const QString pipe = f.tree.at(u"undo.pipe"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        f.h.dialogs.path_answers.enqueue(pipe);
        f.h.w().create_undo_batch();
        QCOMPARE(f.h.dialogs.last().text, u"保存失败: 不是普通文件"_s);
    }
};

QTEST_MAIN(TestRenameWindow)
#include "tst_rename_window.moc"

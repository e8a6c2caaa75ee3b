#include "support/temp_tree.h"
#include "support/ui/folder_window.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/widgets/resetable_group_box.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

const QString MANUAL_COLOUR = u"#800080"_s;

struct ManualFixture : FolderWindow {
    using FolderWindow::FolderWindow;
    QTemporaryDir elsewhere;
    QString new_name(const QString& name) const { return h.cell(row_of(name), 1); }
    QString colour(const QString& name) const { return h.item(row_of(name), 1).foreground().color().name(); }
    void import(const QByteArray& pairs)
    {
        const QString path = elsewhere.filePath(u"pairs.txt"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pairs) == pairs.size());
        file.close();
        h.dialogs.path_answers.enqueue(path);
        h.w().action("import_rename_pairs")->trigger();
    }
    QString content(const QString& name) const
    {
        QFile file(tree.at(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The editor of a new-name cell, once open.
    QLineEdit* editor() const { return h.window->file_table->findChild<QLineEdit*>(u"new_name_editor"_s); }
    void edit_with_f2(const QString& name)
    {
        h.w().file_table->setCurrentIndex(h.w().file_table->model()->index(row_of(name), 0));
        h.w().file_table->findChild<QAction*>(u"edit_new_name"_s)->trigger();
    }
    void type_and_enter(const QString& text)
    {
        QLineEdit* line = editor();
        QVERIFY(line);
        line->setText(text);
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void rename_all()
    {
        h.w().select_all_files();
        h.dialogs.question_answers.enqueue(true);
        h.w().execute_rename();
    }
};

} // namespace

class TestManualNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        use_temporary_home();
        use_temporary_logs();
    }

    void pairs_survive_refreshes_and_the_swap_comes_true()
    {
        ManualFixture f({u"a.txt"_s, u"b.txt"_s, u"c.jpg"_s});
        f.import("a.txt\tb.txt\nb.txt\ta.txt\n");
        QCOMPARE(f.new_name(u"a.txt"_s), u"b.txt"_s);
        QCOMPARE(f.colour(u"a.txt"_s), MANUAL_COLOUR);
        QCOMPARE(f.h.data(f.row_of(u"b.txt"_s), 1, Qt::ToolTipRole).toString(), u"手动名称"_s);

        f.h.w().select_all_files();
        f.h.w().on_header_clicked(0); // a sort rebuilds the rows
        f.h.w().on_header_clicked(0);
        f.h.w().filter_check->setChecked(true);
        f.h.w().filter_pattern->setText(u"*.txt"_s);
        QCOMPARE(f.new_name(u"a.txt"_s), u"b.txt"_s);
        QCOMPARE(f.new_name(u"b.txt"_s), u"a.txt"_s);
        QCOMPARE(f.new_name(u"c.jpg"_s), u"c.jpg"_s);
        f.h.w().load_folder(f.tree.path(), false); // a reload of the same folder
        QCOMPARE(f.new_name(u"a.txt"_s), u"b.txt"_s);

        f.rename_all();
        QVERIFY2(f.h.dialogs.last().text.endsWith(u"\n\n其中 2 个条目使用手动名称。"_s),
            qPrintable(f.h.dialogs.last().text));
        QCOMPARE(f.content(u"a.txt"_s), u"b.txt"_s);
        QCOMPARE(f.content(u"b.txt"_s), u"a.txt"_s);
        QCOMPARE(f.content(u"c.jpg"_s), u"c.jpg"_s);
    }

    void edited_cell_renames_its_row()
    {
        ManualFixture f({u"a.txt"_s, u"b.txt"_s});
        f.edit_with_f2(u"a.txt"_s);
        QCOMPARE(f.editor()->text(), u"a.txt"_s);
        f.type_and_enter(u"名字.txt"_s);
        QTRY_COMPARE(f.new_name(u"a.txt"_s), u"名字.txt"_s);
        QCOMPARE(f.colour(u"a.txt"_s), MANUAL_COLOUR);

        f.rename_all();
        QCOMPARE(f.content(u"名字.txt"_s), u"a.txt"_s);
        QCOMPARE(f.content(u"b.txt"_s), u"b.txt"_s);
    }

    void folder_names_leave_the_sign_out()
    {
        ManualFixture f({u"a.txt"_s});
        f.tree.folder(u"dir"_s);
        f.h.w().load_folder(f.tree.path(), false);
        f.edit_with_f2(u"dir"_s);
        QCOMPARE(f.editor()->text(), u"dir"_s);
        f.type_and_enter(u"📁 new"_s);
        QTRY_COMPARE(f.h.w().manual_names.value(f.tree.at(u"dir"_s)), u"new"_s);
        QCOMPARE(f.new_name(u"dir"_s), u"📁 new"_s);

        f.rename_all();
        QCOMPARE(f.tree.names(), (QStringList {u"a.txt"_s, u"new"_s}));
    }

    void second_click_edits_and_escape_cancels()
    {
        ManualFixture f({u"a.txt"_s});
        f.h.click(0, 1);
        QVERIFY(!f.editor());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        f.h.click(0, 1);
        QVERIFY(QTest::qWaitFor([&] { return f.editor() != nullptr; }, 2000));
        f.editor()->setText(u"x.txt"_s);
        QTest::keyClick(f.editor(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(f.new_name(u"a.txt"_s), u"a.txt"_s);
        QVERIFY(f.h.w().manual_names.isEmpty());
    }

    void typed_name_is_checked_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("separator") << u"a/b"_s << u"新文件名含有路径分隔符: a/b"_s;
        QTest::newRow("dot dot") << u".."_s << u"新文件名不能是 \"..\""_s;
        QTest::newRow("empty") << QString() << u"新文件名不能为空"_s;
        QTest::newRow("too long") << QString(86, u'名') << u"新文件名过长（超过 255 字节）"_s;
    }

    void typed_name_is_checked()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        ManualFixture f({u"a.txt"_s});
        f.edit_with_f2(u"a.txt"_s);
        f.editor()->setText(typed);
        QCOMPARE(f.editor()->toolTip(), reason);
        QTest::keyClick(f.editor(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(f.h.w().statusBar()->currentMessage(), u"名称无效: "_s + reason);
        QVERIFY(f.h.w().manual_names.isEmpty());
        QCOMPARE(f.new_name(u"a.txt"_s), u"a.txt"_s);
    }

    void rule_change_asks_once_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QString>("after");
        QTest::newRow("保留") << true << u"z.txt"_s;
        QTest::newRow("清除") << false << u"x_a.txt"_s;
    }

    void rule_change_asks_once()
    {
        QFETCH(bool, keep);
        QFETCH(QString, after);
        ManualFixture f({u"a.txt"_s, u"b.txt"_s});
        f.import("a.txt|z.txt\n");
        const qsizetype shown = f.h.dialogs.shown.size();
        f.h.dialogs.question_answers.enqueue(keep);
        f.h.w().add_check->setChecked(true);
        f.h.w().add_prefix->setText(u"x_"_s);
        QCOMPARE(f.h.dialogs.shown.size(), shown + 1);
        const auto asked = f.h.dialogs.shown.at(shown);
        QCOMPARE(asked.kind, u"choice"_s);
        QCOMPARE(asked.title, u"手动名称"_s);
        QCOMPARE(asked.text, u"规则已更改，保留手动名称吗？"_s);
        QCOMPARE(asked.dir, u"保留|清除"_s);
        QCOMPARE(f.new_name(u"a.txt"_s), after);
        QCOMPARE(f.new_name(u"b.txt"_s), u"x_b.txt"_s);

        // Remembered for the session.
        f.import("b.txt|y.txt\n");
        f.h.w().add_prefix->setText(u"w_"_s);
        QCOMPARE(f.new_name(u"b.txt"_s), keep ? u"y.txt"_s : u"w_b.txt"_s);
        QCOMPARE(std::count_if(f.h.dialogs.shown.cbegin(), f.h.dialogs.shown.cend(),
                     [](const auto& box) { return box.kind == u"choice"_s; }),
            1);
    }

    void another_folder_drops_them()
    {
        ManualFixture f({u"a.txt"_s});
        f.import("a.txt|z.txt\n");
        TempTree other;
        other.file(u"b.txt"_s);
        f.h.w().load_folder(other.path(), false);
        f.h.w().load_folder(f.tree.path(), false);
        QCOMPARE(f.new_name(u"a.txt"_s), u"a.txt"_s);
        QVERIFY(f.h.w().manual_names.isEmpty());
    }

    void clear_manual_names()
    {
        ManualFixture f({u"a.txt"_s, u"b.txt"_s});
        f.import("a.txt|z.txt\nb.txt|y.txt\n");
        f.h.w().action("clear_manual_names")->trigger();
        QCOMPARE(f.h.column(1), (QStringList {u"a.txt"_s, u"b.txt"_s}));
        QCOMPARE(f.h.w().statusBar()->currentMessage(), u"已清除 2 个手动名称"_s);
    }
};

QTEST_MAIN(TestManualNames)
#include "tst_manual_names.moc"

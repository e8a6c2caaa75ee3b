#include "support/temp_tree.h"
#include "support/ui/scripted_dialogs.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/main_window.h"
#include "ui/widgets/resetable_group_box.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

using namespace quorlin;
using namespace quorlin::test;
using namespace Qt::StringLiterals;

class TestToolsNameTools : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void conversion_dialog_starts_unchanged();
    void preview_without_selection_samples_first_ten_rows();
    void preview_and_apply_selected_rows();
    void apply_without_selection_keeps_dialog_open();
    void import_pairs();
    void import_failure_keeps_earlier_rows();
    void import_cancelled();
    void clear_empties_list_and_selection();
    void rules_replace_imported_names_and_rename_uses_rules();
    void rename_after_clearing_has_nothing_to_do();
    void debug_names_of_folder_row();
    void debug_names_without_rows();

private:
    QTemporaryDir home;
    std::unique_ptr<TempTree> tree;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<MainWindow> window;

    QStringList column(int c) const;
    // Rows showing `names` in both name columns, in this order; a name may
    // start with the folder sign.
    void fill(const QStringList& names);
    void trigger(const char* name) { window->action(name)->trigger(); }
    static void click(QWidget& dialog, const char* button)
    {
        dialog.findChild<QPushButton*>(QLatin1StringView(button))->click();
    }
};

void TestToolsNameTools::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("QUORLIN_LOG_DIR", QFile::encodeName(home.filePath(u"logs"_s)));
}

void TestToolsNameTools::init()
{
    tree = std::make_unique<TempTree>();
    dialogs = std::make_unique<ScriptedDialogs>();
    window = std::make_unique<MainWindow>(*dialogs);
}

void TestToolsNameTools::cleanup()
{
    window.reset();
    dialogs.reset();
    tree.reset();
}

QStringList TestToolsNameTools::column(int c) const
{
    QStringList texts;
    for (int row = 0; row < window->file_rows->rowCount(); ++row)
        texts << window->file_rows->index(row, c).data().toString();
    return texts;
}

void TestToolsNameTools::fill(const QStringList& names)
{
    const QString folder_sign = u"📁 "_s;
    for (const QString& name : names) {
        if (name.startsWith(folder_sign))
            window->add_folder_to_table(tree->folder(u"entries/"_s + name.mid(folder_sign.size())));
        else
            window->add_file_to_table(tree->file(u"entries/"_s + name));
    }
    window->update_preview();
}

void TestToolsNameTools::conversion_dialog_starts_unchanged()
{
    QSize size;
    QList<bool> start_states;
    QList<bool> after_clicks;
    dialogs->exec_handlers.enqueue([&](QDialog& dialog) {
        size = dialog.size();
        start_states = {window->char_fullwidth_none->isChecked(), window->char_case_none->isChecked()};
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            start_states << box->isChecked();
        // The two radio groups exclude only within themselves.
        window->char_fullwidth_to_full->click();
        window->char_case_upper->click();
        after_clicks = {window->char_fullwidth_to_full->isChecked(), window->char_case_upper->isChecked(),
            window->char_fullwidth_none->isChecked(), window->char_case_none->isChecked()};
        return int(QDialog::Rejected);
    });
    trigger("show_char_convert");
    QCOMPARE(dialogs->last().title, u"字符转换"_s);
    QCOMPARE(size, QSize(600, 500));
    QCOMPARE(start_states, (QList<bool> {true, true, false, false, false, false, false}));
    QCOMPARE(after_clicks, (QList<bool> {true, true, false, false}));
    // Nothing is remembered between openings, and nothing dangles.
    QVERIFY(window->char_convert_dialog.isNull());
    QVERIFY(window->char_case_upper.isNull());
    QVERIFY(window->char_preview_text.isNull());
}

void TestToolsNameTools::preview_without_selection_samples_first_ten_rows()
{
    QStringList files;
    for (int i = 1; i <= 12; ++i)
        files << u"n%1.txt"_s.arg(i, 2, 10, QLatin1Char('0'));
    fill(files);
    QString preview;
    dialogs->exec_handlers.enqueue([&](QDialog& dialog) {
        window->char_case_upper->click();
        click(dialog, "preview_char_convert");
        preview = window->char_preview_text->toPlainText();
        return int(QDialog::Rejected);
    });
    trigger("show_char_convert");
    QCOMPARE(preview.split(u'\n').size(), 10);
    QVERIFY(preview.startsWith(u"n01.txt → N01.txt\nn02.txt → N02.txt\n"_s));
    QVERIFY(preview.endsWith(u"n10.txt → N10.txt"_s));
}

void TestToolsNameTools::preview_and_apply_selected_rows()
{
    fill({u"a b.txt"_s, u"c.txt"_s, u"d e.txt"_s, u"📁 my dir"_s});
    select_rows(*window, {0, 1, 3});
    QString preview;
    dialogs->exec_handlers.enqueue([&](QDialog& dialog) {
        window->char_fullwidth_to_full->click();
        click(dialog, "preview_char_convert");
        preview = window->char_preview_text->toPlainText();
        click(dialog, "apply_char_convert");
        return dialog.result();
    });
    trigger("show_char_convert");
    QCOMPARE(preview, u"a b.txt → ａ　ｂ.txt\nc.txt → ｃ.txt\n📁 my dir → 📁 ｍｙ　ｄｉｒ"_s);
    // Each converted name is the row's manual name, as the preview showed
    // it; a folder keeps its sign.
    QCOMPARE(column(1), (QStringList {u"ａ　ｂ.txt"_s, u"ｃ.txt"_s, u"d e.txt"_s, u"📁 ｍｙ　ｄｉｒ"_s}));
    QCOMPARE(window->statusBar()->currentMessage(), u"已应用字符转换到 3 个文件的预览"_s);
    QVERIFY(window->char_convert_dialog.isNull());
}

void TestToolsNameTools::apply_without_selection_keeps_dialog_open()
{
    fill({u"a.txt"_s});
    bool still_open = false;
    QString preview;
    dialogs->exec_handlers.enqueue([&](QDialog& dialog) {
        window->char_case_upper->click();
        click(dialog, "apply_char_convert");
        still_open = dialog.result() != QDialog::Accepted && !window->char_convert_dialog.isNull();
        // The dialog goes on working after the notice.
        click(dialog, "preview_char_convert");
        preview = window->char_preview_text->toPlainText();
        return int(QDialog::Rejected);
    });
    trigger("show_char_convert");
    QVERIFY(still_open);
    QCOMPARE(preview, u"a.txt → A.txt"_s);
    const auto notice = dialogs->shown.at(1);
    QCOMPARE(notice.kind, u"information"_s);
    QCOMPARE(notice.title, u"提示"_s);
    QCOMPARE(notice.text, u"请先选择要转换的文件"_s);
    QCOMPARE(column(1), QStringList {u"a.txt"_s});
}

void TestToolsNameTools::import_pairs()
{
    fill({u"a.txt"_s, u"b.txt"_s, u"c.txt"_s, u"📁 photos"_s});
    const QString pairs = tree->file(u"pairs/import.txt"_s,
        "\xEF\xBB\xBF"
        "a.txt | first.txt\r\n"
        "# b.txt|ignored.txt\r\n"
        "missing.txt -> x.txt\r\n"
        "B.TXT,case counts.txt\r\n"
        "\xF0\x9F\x93\x81 photos\t\xF0\x9F\x93\x81 pictures\r\n"
        "a.txt|last.txt\r\n");
    dialogs->path_answers.enqueue(pairs);
    trigger("import_rename_pairs");

    const auto chooser = dialogs->shown.at(0);
    QCOMPARE(chooser.kind, u"open_file"_s);
    QCOMPARE(chooser.title, u"导入重命名配对"_s);
    QCOMPARE(chooser.dir, QDir::currentPath());
    QCOMPARE(chooser.text, u"文本文件 (*.txt);;CSV文件 (*.csv);;所有文件 (*.*)"_s);
    QCOMPARE(column(1), (QStringList {u"last.txt"_s, u"b.txt"_s, u"c.txt"_s, u"📁 pictures"_s}));
    QCOMPARE(dialogs->last().kind, u"information"_s);
    QCOMPARE(dialogs->last().title, u"导入完成"_s);
    QCOMPARE(dialogs->last().text,
        u"成功导入 3 个重命名配对\n\n未匹配: 2\n  missing.txt\n  B.TXT\n\n"
        "文件格式说明:\n每行一个配对，格式: 原名称<分隔符>新名称\n"
        "支持的分隔符: Tab, |, ->, 逗号"_s);
}

void TestToolsNameTools::import_failure_keeps_earlier_rows()
{
    fill({u"a.txt"_s, u"b.txt"_s});
    const QString pairs = tree->file(u"pairs/bad.txt"_s, "a.txt|new a.txt\nb.txt|\xff\xfe.txt\n");
    dialogs->path_answers.enqueue(pairs);
    trigger("import_rename_pairs");
    QCOMPARE(column(1), (QStringList {u"new a.txt"_s, u"b.txt"_s}));
    QCOMPARE(dialogs->last().kind, u"warning"_s);
    QCOMPARE(dialogs->last().title, u"导入失败"_s);
    QVERIFY(dialogs->last().text.startsWith(u"读取文件时出错:\n"_s));

    dialogs->path_answers.enqueue(tree->at(u"no such file.txt"_s));
    trigger("import_rename_pairs");
    QCOMPARE(dialogs->last().title, u"导入失败"_s);
    QVERIFY(dialogs->last().text.size() > u"读取文件时出错:\n"_s.size());
}

void TestToolsNameTools::import_cancelled()
{
    fill({u"a.txt"_s});
    trigger("import_rename_pairs");
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(column(1), QStringList {u"a.txt"_s});
}

void TestToolsNameTools::clear_empties_list_and_selection()
{
    tree->file(u"a.txt"_s);
    tree->file(u"b.txt"_s);
    window->load_folder(tree->path());
    QCOMPARE(window->file_rows->rowCount(), 2);
    select_rows(*window, {0});
    window->on_file_cell_clicked(1, 0);
    trigger("clear_import_pairs");
    QCOMPARE(window->file_rows->rowCount(), 0);
    QVERIFY(window->file_list.isEmpty());
    QVERIFY(window->get_selected_rows().isEmpty());
    QVERIFY(clicked_rows(*window).isEmpty());
    QCOMPARE(window->statusBar()->currentMessage(), u"已清除所有导入配对"_s);
    // The folder stays the current one.
    QCOMPARE(window->current_folder, std::optional<QString>(tree->path()));
    QCOMPARE(window->path_label->text(), u"路径: "_s + tree->path());
}

void TestToolsNameTools::rules_replace_imported_names_and_rename_uses_rules()
{
    tree->file(u"a.txt"_s);
    window->load_folder(tree->path());
    QTemporaryDir elsewhere;
    const QString pairs = elsewhere.filePath(u"pairs.txt"_s);
    QFile file(pairs);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("a.txt|imported.txt\n") > 0);
    file.close();
    dialogs->path_answers.enqueue(pairs);
    trigger("import_rename_pairs");
    QCOMPARE(column(1), QStringList {u"imported.txt"_s});

    window->add_check->setChecked(true);
    window->add_prefix->setText(u"x_"_s);
    QCOMPARE(column(1), QStringList {u"x_a.txt"_s});

    window->file_rows->setData(window->file_rows->index(0, 1), u"imported.txt"_s, Qt::EditRole);
    select_rows(*window, {0});
    dialogs->question_answers.enqueue(true);
    trigger("execute_rename");
    QCOMPARE(tree->names(), QStringList {u"x_a.txt"_s});
}

void TestToolsNameTools::rename_after_clearing_has_nothing_to_do()
{
    tree->file(u"a.txt"_s);
    window->load_folder(tree->path());
    select_rows(*window, {0});
    trigger("clear_import_pairs");
    trigger("execute_rename");
    QCOMPARE(dialogs->last().title, u"提示"_s);
    QCOMPARE(dialogs->last().text, u"没有文件需要重命名"_s);
    QCOMPARE(tree->names(), QStringList {u"a.txt"_s});
}

void TestToolsNameTools::debug_names_of_folder_row()
{
    fill({u"a.txt"_s, u"📁 照片"_s});
    window->file_rows->setData(window->file_rows->index(0, 1), u"😀.txt"_s, Qt::EditRole);
    QString text;
    QSize size;
    dialogs->exec_handlers.enqueue([&](QDialog& dialog) {
        text = dialog.findChild<QPlainTextEdit*>()->toPlainText();
        size = dialog.size();
        return int(QDialog::Rejected);
    });
    trigger("debug_new_names");
    QCOMPARE(dialogs->last().title, u"调试新名称"_s);
    QCOMPARE(size, QSize(600, 400));
    QCOMPARE(text,
        u"新名称调试信息:\n"
        "==================================================\n"
        "\n"
        "[1] ✓ 已更改\n"
        "    原名: a.txt\n"
        "    新名: 😀.txt\n"
        "    长度: 5 -> 5\n"
        "\n"
        "[2] - 未更改\n"
        "    原名: 📁 照片\n"
        "    新名: 📁 照片\n"
        "    长度: 4 -> 4\n"_s);
}

void TestToolsNameTools::debug_names_without_rows()
{
    trigger("debug_new_names");
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->last().kind, u"information"_s);
    QCOMPARE(dialogs->last().title, u"提示"_s);
    QCOMPARE(dialogs->last().text, u"没有文件可调试"_s);
}

QTEST_MAIN(TestToolsNameTools)
#include "tst_tools_name_tools.moc"

// The character-conversion tool: its dialog, and the rows its two buttons
// work on.
#include "ui/main_window/main_window_rules_widgets.h"

#include "core/fs/paths.h"
#include "core/names/name_conversion.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main_window/table_columns.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

QRadioButton* radio_button(const QString& text, const char* name)
{
    auto* button = new QRadioButton(text);
    button->setObjectName(QLatin1StringView(name));
    return button;
}

// A group box listing `widgets` top to bottom; radio buttons in one box
// exclude each other only.
QGroupBox* group_of(const QString& title, std::initializer_list<QWidget*> widgets)
{
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return group;
}

QPushButton* push_button(QDialog& dialog, const QString& text, const char* name)
{
    auto* button = new QPushButton(text, &dialog);
    button->setObjectName(QLatin1StringView(name));
    // No default button: Enter in the dialog must not apply.
    button->setAutoDefault(false);
    return button;
}

CharConvertOptions options_of(const MainWindow& w)
{
    CharConvertOptions options;
    if (w.char_fullwidth_to_half->isChecked())
        options.width = WidthConversion::ToHalfWidth;
    else if (w.char_fullwidth_to_full->isChecked())
        options.width = WidthConversion::ToFullWidth;
    if (w.char_case_upper->isChecked())
        options.letter_case = CaseConversion::Upper;
    else if (w.char_case_lower->isChecked())
        options.letter_case = CaseConversion::Lower;
    else if (w.char_case_title->isChecked())
        options.letter_case = CaseConversion::Title;
    options.remove_spaces = w.char_remove_spaces->isChecked();
    options.underscore_to_space = w.char_underscore_to_space->isChecked();
    options.space_to_underscore = w.char_space_to_underscore->isChecked();
    options.remove_brackets = w.char_remove_brackets->isChecked();
    options.normalize_unicode = w.char_normalize_unicode->isChecked();
    return options;
}

} // namespace

void MainWindow::show_char_convert()
{
    QDialog dialog(this);
    char_convert_dialog = &dialog;
    dialog.setWindowTitle(tr("字符转换"));
    dialog.resize(600, 500);

    const QString unchanged = tr("不转换");
    char_fullwidth_none = radio_button(unchanged, "char_fullwidth_none");
    char_fullwidth_to_half = radio_button(tr("全角→半角"), "char_fullwidth_to_half");
    char_fullwidth_to_full = radio_button(tr("半角→全角"), "char_fullwidth_to_full");
    char_case_none = radio_button(unchanged, "char_case_none");
    char_case_upper = radio_button(tr("转为大写"), "char_case_upper");
    char_case_lower = radio_button(tr("转为小写"), "char_case_lower");
    char_case_title = radio_button(tr("首字母大写"), "char_case_title");
    char_fullwidth_none->setChecked(true);
    char_case_none->setChecked(true);
    char_remove_spaces = rules_ui::check_box("char_remove_spaces", tr("移除空格"));
    char_underscore_to_space = rules_ui::check_box("char_underscore_to_space", tr("下划线→空格"));
    char_space_to_underscore = rules_ui::check_box("char_space_to_underscore", tr("空格→下划线"));
    char_remove_brackets = rules_ui::check_box("char_remove_brackets", tr("移除括号内容"));
    char_normalize_unicode = rules_ui::check_box("char_normalize_unicode", tr("Unicode规范化"));

    auto* options_group = new QGroupBox(tr("转换选项"));
    auto* grid = new QGridLayout(options_group);
    grid->addWidget(
        group_of(tr("全角/半角"), {char_fullwidth_none, char_fullwidth_to_half, char_fullwidth_to_full}), 0,
        0);
    grid->addWidget(
        group_of(tr("大小写"), {char_case_none, char_case_upper, char_case_lower, char_case_title}), 0, 1);
    grid->addWidget(group_of(tr("特殊字符"),
                        {char_remove_spaces, char_underscore_to_space, char_space_to_underscore,
                            char_remove_brackets, char_normalize_unicode}),
        1, 0, 1, 2);

    auto* preview_group = new QGroupBox(tr("预览"));
    char_preview_text = new QTextEdit(preview_group);
    char_preview_text->setObjectName(u"char_preview_text"_s);
    char_preview_text->setReadOnly(true);
    char_preview_text->setAcceptRichText(false);
    char_preview_text->setMaximumHeight(150);
    (new QVBoxLayout(preview_group))->addWidget(char_preview_text);

    auto* preview_button = push_button(dialog, tr("预览转换"), "preview_char_convert");
    auto* apply_button = push_button(dialog, tr("应用转换"), "apply_char_convert");
    apply_button->setStyleSheet(u"background-color: #4CAF50; color: white;"_s);
    auto* close_button = push_button(dialog, tr("关闭"), "close_char_convert");
    connect(preview_button, &QPushButton::clicked, this, &MainWindow::preview_char_convert);
    connect(apply_button, &QPushButton::clicked, this, &MainWindow::apply_char_convert);
    connect(close_button, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(preview_button);
    buttons->addWidget(apply_button);
    buttons->addStretch();
    buttons->addWidget(close_button);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(options_group);
    layout->addWidget(preview_group);
    layout->addLayout(buttons);
    dialogs.exec(dialog);
}

void MainWindow::preview_char_convert()
{
    // Without a selection a sample of the first rows, hidden ones included.
    QList<int> rows = get_selected_rows();
    if (rows.isEmpty()) {
        for (int row = 0; row < std::min<qsizetype>(10, file_rows->size()); ++row)
            rows.append(row);
    }
    // The bare names the apply converts, signed as the new-name cells are.
    QList<ShownName> names;
    for (int row : rows) {
        if (row < file_list.size())
            names.append(
                {file_name_of(file_list.at(row)), file_rows->at(row).is_folder ? folder_sign() : QString()});
    }
    char_preview_text->setPlainText(conversion_preview(names, options_of(*this)));
}

void MainWindow::apply_char_convert()
{
    const QList<int> rows = get_selected_rows();
    if (rows.isEmpty()) {
        dialogs.information(char_convert_dialog, tr("提示"), tr("请先选择要转换的文件"));
        return;
    }
    const CharConvertOptions options = options_of(*this);
    for (int row : rows) {
        if (row < file_list.size())
            set_manual_name(row, convert_name(file_name_of(file_list.at(row)), options));
    }
    update_preview();
    static_cast<QDialog*>(char_convert_dialog.data())->accept();
    show_status(tr("已应用字符转换到 %n 个文件的预览", nullptr, int(rows.size())));
}

} // namespace quorlin

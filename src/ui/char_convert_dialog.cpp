#include "ui/char_convert_dialog.h"

#include <QCheckBox>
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

template <typename Widget> Widget* named(const QString& text, const char* name, QWidget* parent)
{
    auto* widget = new Widget(text, parent);
    widget->setObjectName(QLatin1StringView(name));
    return widget;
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

} // namespace

CharConvertDialog::CharConvertDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(u"字符转换"_s);
    resize(600, 500);

    const QString unchanged = u"不转换"_s;
    char_fullwidth_none = named<QRadioButton>(unchanged, "char_fullwidth_none", this);
    char_fullwidth_to_half = named<QRadioButton>(u"全角→半角"_s, "char_fullwidth_to_half", this);
    char_fullwidth_to_full = named<QRadioButton>(u"半角→全角"_s, "char_fullwidth_to_full", this);
    char_case_none = named<QRadioButton>(unchanged, "char_case_none", this);
    char_case_upper = named<QRadioButton>(u"转为大写"_s, "char_case_upper", this);
    char_case_lower = named<QRadioButton>(u"转为小写"_s, "char_case_lower", this);
    char_case_title = named<QRadioButton>(u"首字母大写"_s, "char_case_title", this);
    char_remove_spaces = named<QCheckBox>(u"移除空格"_s, "char_remove_spaces", this);
    char_underscore_to_space = named<QCheckBox>(u"下划线→空格"_s, "char_underscore_to_space", this);
    char_space_to_underscore = named<QCheckBox>(u"空格→下划线"_s, "char_space_to_underscore", this);
    char_remove_brackets = named<QCheckBox>(u"移除括号内容"_s, "char_remove_brackets", this);
    char_normalize_unicode = named<QCheckBox>(u"Unicode规范化"_s, "char_normalize_unicode", this);

    auto* options_group = new QGroupBox(u"转换选项"_s);
    auto* grid = new QGridLayout(options_group);
    grid->addWidget(
        group_of(u"全角/半角"_s, {char_fullwidth_none, char_fullwidth_to_half, char_fullwidth_to_full}), 0,
        0);
    grid->addWidget(
        group_of(u"大小写"_s, {char_case_none, char_case_upper, char_case_lower, char_case_title}), 0, 1);
    grid->addWidget(group_of(u"特殊字符"_s,
                        {char_remove_spaces, char_underscore_to_space, char_space_to_underscore,
                            char_remove_brackets, char_normalize_unicode}),
        1, 0, 1, 2);

    // Checked only once each sits in its own group: as siblings they would
    // exclude each other.
    char_fullwidth_none->setChecked(true);
    char_case_none->setChecked(true);

    auto* preview_group = new QGroupBox(u"预览"_s);
    char_preview_text = new QTextEdit(preview_group);
    char_preview_text->setObjectName(u"char_preview_text"_s);
    char_preview_text->setReadOnly(true);
    char_preview_text->setAcceptRichText(false);
    char_preview_text->setMaximumHeight(150);
    (new QVBoxLayout(preview_group))->addWidget(char_preview_text);

    auto* preview_button = named<QPushButton>(u"预览转换"_s, "preview_char_convert", this);
    auto* apply_button = named<QPushButton>(u"应用转换"_s, "apply_char_convert", this);
    apply_button->setStyleSheet(u"background-color: #4CAF50; color: white;"_s);
    auto* close_button = named<QPushButton>(u"关闭"_s, "close_char_convert", this);
    // No button is the default: Enter in the dialog must not apply.
    for (QPushButton* button : {preview_button, apply_button, close_button})
        button->setAutoDefault(false);
    connect(preview_button, &QPushButton::clicked, this, &CharConvertDialog::preview_requested);
    connect(apply_button, &QPushButton::clicked, this, &CharConvertDialog::apply_requested);
    connect(close_button, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(preview_button);
    buttons->addWidget(apply_button);
    buttons->addStretch();
    buttons->addWidget(close_button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(options_group);
    layout->addWidget(preview_group);
    layout->addLayout(buttons);
}

CharConvertOptions CharConvertDialog::options() const
{
    CharConvertOptions options;
    if (char_fullwidth_to_half->isChecked())
        options.width = WidthConversion::ToHalfWidth;
    else if (char_fullwidth_to_full->isChecked())
        options.width = WidthConversion::ToFullWidth;
    if (char_case_upper->isChecked())
        options.letter_case = CaseConversion::Upper;
    else if (char_case_lower->isChecked())
        options.letter_case = CaseConversion::Lower;
    else if (char_case_title->isChecked())
        options.letter_case = CaseConversion::Title;
    options.remove_spaces = char_remove_spaces->isChecked();
    options.underscore_to_space = char_underscore_to_space->isChecked();
    options.space_to_underscore = char_space_to_underscore->isChecked();
    options.remove_brackets = char_remove_brackets->isChecked();
    options.normalize_unicode = char_normalize_unicode->isChecked();
    return options;
}

} // namespace quorlin

#pragma once

#include <QPointer>

class QCheckBox;
class QRadioButton;
class QTextEdit;
class QWidget;

namespace quorlin {

// The character-conversion dialog's widgets, built anew at each opening.
struct CharConvertWidgets {
    QPointer<QWidget> char_convert_dialog;
    QPointer<QRadioButton> char_fullwidth_none;
    QPointer<QRadioButton> char_fullwidth_to_half;
    QPointer<QRadioButton> char_fullwidth_to_full;
    QPointer<QRadioButton> char_case_none;
    QPointer<QRadioButton> char_case_upper;
    QPointer<QRadioButton> char_case_lower;
    QPointer<QRadioButton> char_case_title;
    QPointer<QCheckBox> char_remove_spaces;
    QPointer<QCheckBox> char_underscore_to_space;
    QPointer<QCheckBox> char_space_to_underscore;
    QPointer<QCheckBox> char_remove_brackets;
    QPointer<QCheckBox> char_normalize_unicode;
    QPointer<QTextEdit> char_preview_text;
};

} // namespace quorlin

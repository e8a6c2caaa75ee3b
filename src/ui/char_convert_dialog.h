#pragma once

#include "core/name_conversion.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;
class QTextEdit;

namespace quorlin {

// The character-conversion dialog: its option widgets, a preview area and
// the buttons. The window decides which rows the buttons work on.
class CharConvertDialog : public QDialog {
    Q_OBJECT

public:
    explicit CharConvertDialog(QWidget* parent = nullptr);

    // The options as chosen now.
    CharConvertOptions options() const;

    QRadioButton* char_fullwidth_none;
    QRadioButton* char_fullwidth_to_half;
    QRadioButton* char_fullwidth_to_full;
    QRadioButton* char_case_none;
    QRadioButton* char_case_upper;
    QRadioButton* char_case_lower;
    QRadioButton* char_case_title;
    QCheckBox* char_remove_spaces;
    QCheckBox* char_underscore_to_space;
    QCheckBox* char_space_to_underscore;
    QCheckBox* char_remove_brackets;
    QCheckBox* char_normalize_unicode;
    QTextEdit* char_preview_text;

Q_SIGNALS:
    void preview_requested();
    void apply_requested();
};

} // namespace quorlin

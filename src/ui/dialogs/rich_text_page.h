#pragma once

#include <QDialog>

class QLabel;
class QScrollArea;

namespace quorlin {

// An information box for a page of rich text (the help pages). A page taller
// than the screen's available height scrolls instead of running off it.
class RichTextPage : public QDialog {
    Q_OBJECT

public:
    RichTextPage(const QString& title, const QString& html, QWidget* parent = nullptr);

    QScrollArea* scroll;
    QLabel* text;
};

} // namespace quorlin

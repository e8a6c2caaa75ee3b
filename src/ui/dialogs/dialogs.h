#pragma once

#include <QString>

#include <optional>

class QDialog;
class QWidget;

namespace quorlin {

// Every message box, chooser, input dialog and modal dialog of the window
// goes through this interface, so that tests can answer them.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Texts are shown as they are: a name such as "<b>x" must not turn into markup.
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
    // An information box whose text is rich text (the help pages).
    virtual void rich_information(QWidget* parent, const QString& title, const QString& html) = 0;
    // The program's About box.
    virtual void about(QWidget* parent, const QString& title, const QString& text) = 0;
    // True only when the user answers Yes.
    virtual bool question(QWidget* parent, const QString& title, const QString& text) = 0;
    // A question with buttons of its own; true only for `accept`.
    virtual bool choice(QWidget* parent, const QString& title, const QString& text, const QString& accept,
        const QString& reject)
        = 0;

    // An empty text means cancelled.
    virtual QString open_file(
        QWidget* parent, const QString& title, const QString& dir, const QString& filter)
        = 0;
    virtual QString save_file(
        QWidget* parent, const QString& title, const QString& dir, const QString& filter)
        = 0;
    virtual QString existing_directory(QWidget* parent, const QString& title, const QString& dir) = 0;
    // No value means cancelled.
    virtual std::optional<QString> text_input(
        QWidget* parent, const QString& title, const QString& label, const QString& text = {})
        = 0;

    // Runs a modal dialog of the program's own; returns QDialog::exec's result.
    virtual int exec(QDialog& dialog) = 0;
};

// The real dialogs.
class QtDialogs : public Dialogs {
public:
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void rich_information(QWidget* parent, const QString& title, const QString& html) override;
    void about(QWidget* parent, const QString& title, const QString& text) override;
    bool question(QWidget* parent, const QString& title, const QString& text) override;
    bool choice(QWidget* parent, const QString& title, const QString& text, const QString& accept,
        const QString& reject) override;
    QString open_file(
        QWidget* parent, const QString& title, const QString& dir, const QString& filter) override;
    QString save_file(
        QWidget* parent, const QString& title, const QString& dir, const QString& filter) override;
    QString existing_directory(QWidget* parent, const QString& title, const QString& dir) override;
    std::optional<QString> text_input(
        QWidget* parent, const QString& title, const QString& label, const QString& text) override;
    int exec(QDialog& dialog) override;
};

} // namespace quorlin

#pragma once

#include "ui/dialogs/dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QVariant>

#include <functional>

namespace quorlin::test {

// Answers the window's dialogs from a script and records every one shown.
// A dialog without a scripted answer is cancelled (No, empty path, no text,
// rejected), so that no test ever blocks.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        QString kind; // "information", "rich_information", "warning", "question", "open_file", ...
        QString title;
        QString text; // message text, input label, or chooser filter
        QString dir; // start folder of choosers, preset text of inputs
    };

    QList<Shown> shown;

    // Answers, taken in order by the dialogs of the matching kind.
    QQueue<bool> question_answers;
    QQueue<QString> path_answers; // open_file, save_file, existing_directory
    QQueue<std::optional<QString>> text_answers;
    QQueue<std::function<int(QDialog&)>> exec_handlers;

    void information(QWidget*, const QString& title, const QString& text) override;
    void warning(QWidget*, const QString& title, const QString& text) override;
    void rich_information(QWidget*, const QString& title, const QString& html) override;
    void about(QWidget*, const QString& title, const QString& text) override;
    bool question(QWidget*, const QString& title, const QString& text) override;
    // Recorded as a "choice" with the buttons in `dir` ("accept|reject");
    // answered from question_answers.
    bool choice(QWidget*, const QString& title, const QString& text, const QString& accept,
        const QString& reject) override;
    QString open_file(QWidget*, const QString& title, const QString& dir, const QString& filter) override;
    QString save_file(QWidget*, const QString& title, const QString& dir, const QString& filter) override;
    QString existing_directory(QWidget*, const QString& title, const QString& dir) override;
    std::optional<QString> text_input(
        QWidget*, const QString& title, const QString& label, const QString& text) override;
    int exec(QDialog& dialog) override;

    // The last dialog shown, or an empty record.
    Shown last() const { return shown.isEmpty() ? Shown {} : shown.last(); }
};

} // namespace quorlin::test

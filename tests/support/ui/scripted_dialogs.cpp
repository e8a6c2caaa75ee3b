#include "support/ui/scripted_dialogs.h"

#include <QDialog>

namespace quorlin::test {

void ScriptedDialogs::information(QWidget*, const QString& title, const QString& text)
{
    shown.append({QStringLiteral("information"), title, text, {}});
}

void ScriptedDialogs::warning(QWidget*, const QString& title, const QString& text)
{
    shown.append({QStringLiteral("warning"), title, text, {}});
}

void ScriptedDialogs::rich_information(QWidget*, const QString& title, const QString& html)
{
    shown.append({QStringLiteral("rich_information"), title, html, {}});
}

void ScriptedDialogs::about(QWidget*, const QString& title, const QString& text)
{
    shown.append({QStringLiteral("about"), title, text, {}});
}

bool ScriptedDialogs::question(QWidget*, const QString& title, const QString& text)
{
    shown.append({QStringLiteral("question"), title, text, {}});
    return question_answers.isEmpty() ? false : question_answers.dequeue();
}

bool ScriptedDialogs::choice(
    QWidget*, const QString& title, const QString& text, const QString& accept, const QString& reject)
{
    shown.append({QStringLiteral("choice"), title, text, accept + u'|' + reject});
    return question_answers.isEmpty() ? false : question_answers.dequeue();
}

QString ScriptedDialogs::open_file(QWidget*, const QString& title, const QString& dir, const QString& filter)
{
    shown.append({QStringLiteral("open_file"), title, filter, dir});
    return path_answers.isEmpty() ? QString() : path_answers.dequeue();
}

QString ScriptedDialogs::save_file(QWidget*, const QString& title, const QString& dir, const QString& filter)
{
    shown.append({QStringLiteral("save_file"), title, filter, dir});
    return path_answers.isEmpty() ? QString() : path_answers.dequeue();
}

QString ScriptedDialogs::existing_directory(QWidget*, const QString& title, const QString& dir)
{
    shown.append({QStringLiteral("existing_directory"), title, {}, dir});
    return path_answers.isEmpty() ? QString() : path_answers.dequeue();
}

std::optional<QString> ScriptedDialogs::text_input(
    QWidget*, const QString& title, const QString& label, const QString& text)
{
    shown.append({QStringLiteral("text_input"), title, label, text});
    return text_answers.isEmpty() ? std::nullopt : text_answers.dequeue();
}

int ScriptedDialogs::exec(QDialog& dialog)
{
    shown.append({QStringLiteral("exec"), dialog.windowTitle(), {}, {}});
    return exec_handlers.isEmpty() ? int(QDialog::Rejected) : exec_handlers.dequeue()(dialog);
}

} // namespace quorlin::test

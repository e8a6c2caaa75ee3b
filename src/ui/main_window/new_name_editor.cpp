#include "ui/main_window/new_name_editor.h"

#include <QLineEdit>

namespace quorlin {

NewNameEditor::NewNameEditor(Calls calls, QObject* parent)
    : NameCellDelegate(true, parent)
    , calls_(std::move(calls))
{
}

QWidget* NewNameEditor::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("new_name_editor"));
    editor->setFrame(false);
    const QPalette normal = editor->palette();
    QObject::connect(editor, &QLineEdit::textChanged, editor,
        [editor, normal, problem = calls_.problem](const QString& text) {
            const std::optional<QString> why = problem(text);
            QPalette palette = normal;
            if (why)
                palette.setColor(QPalette::Text, Qt::red);
            editor->setPalette(palette);
            editor->setToolTip(why.value_or(QString()));
        });
    return editor;
}

void NewNameEditor::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = static_cast<QLineEdit*>(editor);
    line->setText(calls_.initial_name(index.row()));
    line->selectAll();
}

void NewNameEditor::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    const QString name = static_cast<QLineEdit*>(editor)->text();
    if (const std::optional<QString> why = calls_.problem(name))
        calls_.refused(*why);
    else
        calls_.accepted(index.row(), name);
}

} // namespace quorlin

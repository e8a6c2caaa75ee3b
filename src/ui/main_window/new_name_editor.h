#pragma once

#include "ui/main_window/name_cell_delegate.h"

#include <functional>
#include <optional>

namespace quorlin {

// The editor of a new-name cell. The typed name is checked as it is typed
// (shown in red with the reason as its tooltip) and on entry; the cell
// itself is never written: the window takes an accepted name as the row's
// manual name and recomputes the column. The cell is painted with the part
// that differs from the old name marked.
class NewNameEditor : public NameCellDelegate {
public:
    struct Calls {
        // The bare name the editor starts with.
        std::function<QString(int row)> initial_name;
        // Why a typed name cannot be used, or nothing.
        std::function<std::optional<QString>(const QString& name)> problem;
        std::function<void(int row, const QString& name)> accepted;
        std::function<void(const QString& reason)> refused;
    };
    NewNameEditor(Calls calls, QObject* parent);

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    Calls calls_;
};

} // namespace quorlin

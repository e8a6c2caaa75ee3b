#pragma once

#include "support/temp_tree.h"
#include "support/ui/window_harness.h"

#include <QList>
#include <QStringList>

namespace quorlin::test {

// The window on a temporary folder of files that each hold their own name,
// the rows in name order.
struct FolderWindow {
    TempTree tree;
    WindowHarness h;

    explicit FolderWindow(const QStringList& names);
    int row_of(const QString& name) const;
    // Clicks the rows and confirms them, as the user does.
    void select(const QList<int>& rows);
    void select(const QStringList& names);
};

} // namespace quorlin::test

#pragma once

#include "support/temp_tree.h"
#include "support/ui/window_harness.h"

#include <QStringList>

namespace quorlin::test {

// The window on a temporary folder of files that each hold their own name,
// the rows in name order.
struct FolderWindow {
    TempTree tree;
    WindowHarness h;

    explicit FolderWindow(const QStringList& names);
    int row_of(const QString& name) const;
};

} // namespace quorlin::test

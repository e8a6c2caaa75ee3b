#pragma once

#include <QString>

namespace quorlin::test {

class TempTree;

// Leaves an interrupted batch behind: quorlin-cli renames x1.txt, x2.txt and
// x3.txt (x → y) in the tree and is killed after its second step. False when
// the program did not end that way.
[[nodiscard]] bool interrupt_a_cli_rename(TempTree& tree);

// Leaves an interrupted batch behind in the journal folder `journal`:
// `count` files x000.txt, x001.txt, … in the tree are renamed (x → y) and
// the journal loses its end record, as after a kill right before it; without
// `outcomes` it loses the records of where each entry went as well. False
// when the batch could not be made.
[[nodiscard]] bool interrupt_after_every_step(
    TempTree& tree, int count, const QString& journal, bool outcomes = true);

} // namespace quorlin::test

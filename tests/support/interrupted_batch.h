#pragma once

#include "core/batch/rename_executor.h"

#include <QString>

#include <atomic>

namespace quorlin::test {

class TempTree;

// Progress that stops an undo or a recovery after its `count`th entry.
struct StopAfter {
    explicit StopAfter(int count);
    StopAfter(const StopAfter&) = delete;
    StopAfter& operator=(const StopAfter&) = delete;

    std::atomic<bool> stop {false};
    UndoProgress progress;
};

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

// Leaves an undo of a finished batch unfinished in `journal`: `count` files
// x000.txt, … are renamed (x → y) in a batch that ends, then its undo gives
// the last `given_back` of them their old names and loses its end record,
// as after a kill right before it.
[[nodiscard]] bool interrupt_an_undo(TempTree& tree, int count, int given_back, const QString& journal);

// Leaves a batch interrupted after every step (as above) whose recovery's
// undo was killed after giving back the last `given_back` entries: the undo
// loses its end record, and the batch's own journal keeps only the first
// `on_record` of the records saying so, as a kill may lose the records of
// its last second.
[[nodiscard]] bool interrupt_a_recovery_undo(
    TempTree& tree, int count, int given_back, int on_record, const QString& journal);

} // namespace quorlin::test

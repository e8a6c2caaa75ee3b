#pragma once

namespace quorlin::test {

class TempTree;

// Leaves an interrupted batch behind: quorlin-cli renames x1.txt, x2.txt and
// x3.txt (x → y) in the tree and is killed after its second step. False when
// the program did not end that way.
[[nodiscard]] bool interrupt_a_cli_rename(TempTree& tree);

} // namespace quorlin::test

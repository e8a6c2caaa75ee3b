#pragma once

#include "core/engine/rename_rules.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorlin {

// New file names worked out on UTF-8 bytes, for rule sets whose steps give
// the same bytes that way as the engine gives on code points: a caller that
// holds names as UTF-8 then decodes and encodes nothing. Only a rule set
// whose one step is a case-sensitive replace qualifies; searching UTF-8 for
// the UTF-8 of a text finds exactly the places where its characters stand.
class Utf8Rename {
public:
    // No value when `rules` take any other step.
    static std::optional<Utf8Rename> of(const RenameRules& rules);

    // The new name of `file_name`, the well-formed UTF-8 of a name without
    // its folder: `file_name` itself when unchanged, else a view of room
    // kept until the next call.
    std::string_view new_name(std::string_view file_name);

private:
    Utf8Rename(std::string find, std::string with);

    std::string find_;
    std::string with_;
    std::string room_;
};

} // namespace quorlin

#pragma once

namespace quorlin {

// Holds the compiled pattern of the regex step between calls.
class RegexCache {
public:
};

} // namespace quorlin

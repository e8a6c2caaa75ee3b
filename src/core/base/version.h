#pragma once

namespace quorlin {

// Identity of this program towards the maker's services.
inline constexpr const char* SOFTWARE_ID = "10002";
inline constexpr const char* VERSION = "1.0.1";

} // namespace quorlin

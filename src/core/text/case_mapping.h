#pragma once

#include "core/text/text.h"

// Full Unicode case mappings of the engine's text (root locale). Lower-casing
// follows the final-sigma rule wherever a character is lower-cased.
namespace quorlin::case_mapping {

Text lower(Text text);
Text upper(Text text);
// A character directly after a cased character is lower-cased; every other
// character takes its title-case form.
Text title_words(Text text);
// The first character in title case, the rest lower-cased.
Text sentence(const Text& text);
// Upper-case letters lower-cased and lower-case letters upper-cased.
Text invert(const Text& text);

} // namespace quorlin::case_mapping

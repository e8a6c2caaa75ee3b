#include "core/engine/rule_texts.h"

#include <algorithm>

namespace quorlin {

const Text& RuleTexts::operator()(const QString& field) const
{
    auto entry = std::find_if(
        entries_.begin(), entries_.end(), [&field](const Entry& e) { return e.field == &field; });
    if (entry == entries_.end())
        return entries_.emplace_back(&field).text(field, to_text);
    return entry->text(field, to_text);
}

} // namespace quorlin

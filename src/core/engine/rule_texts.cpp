#include "core/engine/rule_texts.h"

#include <algorithm>

namespace quorlin {

const Text& RuleTexts::operator()(const QString& field) const
{
    auto entry = std::find_if(
        entries_.begin(), entries_.end(), [&field](const Entry& e) { return e.field == &field; });
    if (entry == entries_.end()) {
        entries_.push_back({&field, field, to_text(field)});
        return entries_.back().text;
    }
    if (!same_as_copy(field, entry->source)) {
        entry->source = field;
        entry->text = to_text(field);
    }
    return entry->text;
}

} // namespace quorlin

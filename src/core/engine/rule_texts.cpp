#include "core/engine/rule_texts.h"

#include <algorithm>

namespace quorlin {

const Text& RuleTexts::operator()(const QString& field) const
{
    auto entry = std::find_if(entries_.begin(), entries_.end(),
        [&field](const std::unique_ptr<Entry>& e) { return e->field == &field; });
    if (entry == entries_.end())
        entry = entries_.insert(entry, std::make_unique<Entry>(&field));
    return (*entry)->text(field, to_text);
}

} // namespace quorlin

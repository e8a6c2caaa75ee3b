#pragma once

#include "core/text/text.h"

#include <QString>

#include <vector>

namespace quorlin {

// The rule set's texts in the engine's form, each converted again only when
// it changed: the steps ask for them once per name. Keyed by the field's
// address, so it serves one rule set that outlives it.
class RuleTexts {
public:
    const Text& operator()(const QString& field) const;

private:
    struct Entry {
        const QString* field;
        QString source;
        Text text;
    };
    mutable std::vector<Entry> entries_;
};

} // namespace quorlin

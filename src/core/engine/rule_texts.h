#pragma once

#include "core/engine/made_from_text.h"
#include "core/text/text.h"

#include <QString>

#include <memory>
#include <vector>

namespace quorlin {

// The rule set's texts in the engine's form, each converted again only when
// it changed: the steps ask for them once per name. Keyed by the field's
// address, so it serves one rule set that outlives it. A text handed out
// stays in place while later fields are added: a step holds several.
class RuleTexts {
public:
    const Text& operator()(const QString& field) const;

private:
    struct Entry {
        const QString* field;
        MadeFromText<Text> text;
    };
    mutable std::vector<std::unique_ptr<Entry>> entries_;
};

} // namespace quorlin

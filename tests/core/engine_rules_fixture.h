#pragma once

#include "core/engine/rename_engine.h"
#include "core/engine/rename_rules.h"

#include <QStringList>
#include <QtTest>

namespace quorlin::test {

// Sets record fields from "field=value" items (flags true/false, numbers and
// case modes in decimal, texts verbatim), so that table rows read like rule files.
inline void apply_settings(RenameRules& rules, const QStringList& settings)
{
    for (const QString& item : settings) {
        const qsizetype eq = item.indexOf(u'=');
        const RuleField* field = find_rule_field(QStringView(item).left(eq));
        QVERIFY2(eq > 0 && field != nullptr, qPrintable(item));
        const QString value = item.mid(eq + 1);
        switch (field->kind) {
        case RuleFieldKind::Flag: rules.*(field->flag) = value == u"true"; break;
        case RuleFieldKind::Number: rules.*(field->number) = value.toInt(); break;
        case RuleFieldKind::Text: rules.*(field->text) = value; break;
        case RuleFieldKind::Case: rules.*(field->case_mode) = CaseMode(value.toInt()); break;
        }
    }
}

} // namespace quorlin::test

#pragma once

#include <QHash>
#include <QString>

namespace quorlin {

struct ModuleHelp {
    QString title;
    QString content;
};

// Help of every module in the interface language, keyed by the title the
// window gives the module's box.
const QHash<QString, ModuleHelp>& module_help_info();
#define MODULE_HELP_INFO (::quorlin::module_help_info())

} // namespace quorlin

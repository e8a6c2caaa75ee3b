#pragma once

#include <QHash>
#include <QString>

namespace quorlin {

struct ModuleHelp {
    QString title;
    QString content;
};

// Help of every module, keyed by the module group's title.
const QHash<QString, ModuleHelp>& module_help_info();
#define MODULE_HELP_INFO (::quorlin::module_help_info())

} // namespace quorlin

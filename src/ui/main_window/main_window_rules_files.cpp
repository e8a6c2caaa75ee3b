// Saving and loading rule files from the window.
#include "ui/main_window/main_window.h"

#include "ui/main_window/main_window_rules_widgets.h"

#include "core/records/config_manager.h"
#include "ui/dialogs/dialogs.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {
const QString RULE_FILE_FILTER = u"配置文件 (*.json)"_s;
const QString SUCCESS_TITLE = u"成功"_s;
const QString ERROR_TITLE = u"错误"_s;

// Asks for a path, copies the panel into the rule set and writes it.
// Returns the path written, or nothing (cancelled or failed; failure shown).
std::optional<QString> save_rules_from_panel(MainWindow& window, const QString& title, const QString& filter)
{
    const QString path = window.dialogs.save_file(&window, title, QDir::currentPath(), filter);
    if (path.isEmpty())
        return std::nullopt;
    window.sync_rules_to_engine();
    if (!window.config_manager.save_rules(window.engine.rules, path)) {
        window.dialogs.warning(&window, ERROR_TITLE, u"保存配置失败"_s);
        return std::nullopt;
    }
    return path;
}
} // namespace

void MainWindow::save_config()
{
    if (save_rules_from_panel(*this, u"保存配置"_s, RULE_FILE_FILTER))
        dialogs.information(this, SUCCESS_TITLE, u"配置已保存"_s);
}

void MainWindow::save_config_as()
{
    if (const auto path
        = save_rules_from_panel(*this, u"另存为配置"_s, RULE_FILE_FILTER + u";;所有文件 (*.*)"_s))
        dialogs.information(this, SUCCESS_TITLE, u"配置已保存到:\n"_s + *path);
}

void MainWindow::load_config()
{
    const QString path = dialogs.open_file(this, u"加载配置"_s, QDir::currentPath(), RULE_FILE_FILTER);
    if (path.isEmpty())
        return;
    std::optional<RenameRules> loaded = config_manager.load_rules(path);
    if (!loaded) {
        dialogs.warning(this, ERROR_TITLE, u"加载配置失败"_s);
        return;
    }
    engine.rules = std::move(*loaded);
    sync_rules_from_engine();
    update_preview();
    dialogs.information(this, SUCCESS_TITLE, u"配置已加载"_s);
}

} // namespace quorlin

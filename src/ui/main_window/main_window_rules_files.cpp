// Saving and loading rule files from the window.
#include "ui/main_window/main_window.h"

#include "ui/main_window/main_window_rules_widgets.h"

#include "core/records/config_manager.h"
#include "ui/dialogs/dialogs.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {
QString rule_file_filter()
{
    return MainWindow::tr("配置文件 (*.json)");
}
QString success_title()
{
    return MainWindow::tr("成功");
}
QString error_title()
{
    return MainWindow::tr("错误");
}

// Asks for a path and writes the rules the preview and the rename use: the
// panel follows them, but cannot show every value (a case mode of NONE).
// Returns the path written, or nothing (cancelled or failed; failure shown).
std::optional<QString> save_engine_rules(MainWindow& window, const QString& title, const QString& filter)
{
    const QString path = window.dialogs.save_file(&window, title, QDir::currentPath(), filter);
    if (path.isEmpty())
        return std::nullopt;
    if (!window.config_manager.save_rules(window.engine.rules, path)) {
        window.dialogs.warning(&window, error_title(), rules_not_saved_text());
        return std::nullopt;
    }
    return path;
}
} // namespace

void MainWindow::save_config()
{
    if (save_engine_rules(*this, tr("保存配置"), rule_file_filter()))
        dialogs.information(this, success_title(), tr("配置已保存"));
}

void MainWindow::save_config_as()
{
    if (const auto path
        = save_engine_rules(*this, tr("另存为配置"), rule_file_filter() + u";;"_s + tr("所有文件 (*.*)")))
        dialogs.information(this, success_title(), tr("配置已保存到:\n") + *path);
}

void MainWindow::load_config()
{
    const QString path = dialogs.open_file(this, tr("加载配置"), QDir::currentPath(), rule_file_filter());
    if (path.isEmpty())
        return;
    std::optional<RenameRules> loaded = config_manager.load_rules(path);
    if (!loaded) {
        dialogs.warning(this, error_title(), rules_not_loaded_text());
        return;
    }
    engine.rules = std::move(*loaded);
    sync_rules_from_engine();
    update_preview();
    dialogs.information(this, success_title(), tr("配置已加载"));
}

} // namespace quorlin

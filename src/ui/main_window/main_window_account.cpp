// The window's side of the online services: the account area's owner, the
// feedback command and the update check.
#include "ui/main_window/main_window.h"

#include "core/base/core_messages.h"
#include "core/base/install_layout.h"
#include "core/base/settings.h"
#include "core/base/version.h"
#include "core/online/update_check.h"
#include "ui/account/auth_integration.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/update_dialog.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {
QString update_error_title()
{
    return MainWindow::tr("更新错误");
}
} // namespace

MainWindow::AuthIntegrationPtr MainWindow::create_auth_integration()
{
    return AuthIntegrationPtr(
        new AuthIntegration(this, dialogs, OnlineOptions::from_settings(config_manager.CONFIG_DIR)),
        [](AuthIntegration* integration) { delete integration; });
}

void MainWindow::setup_account_commands()
{
    // A packaged build is updated by the package manager.
    if (!updates_itself()) {
        action("check_update")->setVisible(false);
        return;
    }
    enable_action("check_update", [this] { check_update(false); });
}

void MainWindow::open_feedback()
{
    auth_integration->open_feedback();
}

void MainWindow::check_update(bool silent)
{
    const QString title = tr("检查更新");
    const UpdateCheckResult result
        = check_for_update(setting_value(Setting::UpdateUrl), http_options_from_settings());
    switch (result.kind) {
    case UpdateCheckResult::Failed:
        if (!silent)
            dialogs.warning(
                this, update_error_title(), tr("检查更新失败: %1").arg(shown_message(result.error)));
        return;
    case UpdateCheckResult::NoUpdate:
        if (!silent)
            dialogs.information(
                this, title, tr("当前版本: %1\n\n您使用的是最新版本！").arg(QLatin1StringView(VERSION)));
        return;
    case UpdateCheckResult::Incomplete:
        if (!silent)
            dialogs.information(this, title,
                tr("发现新版本 %1，但更新包信息不完整，暂时无法更新。").arg(result.offer.version));
        return;
    case UpdateCheckResult::Offer: {
        const UpdateOffer offer = result.offer;
        UpdateDialog dialog(this, offer.version, offer.update_log, [this, offer] { start_update(offer); });
        dialogs.exec(dialog);
        return;
    }
    }
}

void MainWindow::start_update(const UpdateOffer& offer)
{
    const QString install_dir = QCoreApplication::applicationDirPath();
    const QString exe_name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QString error;
    if (!start_updater(offer, install_dir, exe_name, QCoreApplication::applicationPid(), &error)) {
        dialogs.warning(this, update_error_title(), tr("无法启动更新程序: %1").arg(error));
        return;
    }
    close();
    QCoreApplication::quit();
}

} // namespace quorlin

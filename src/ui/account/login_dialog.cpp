#include "ui/account/login_dialog.h"

#include "ui/account/login_worker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorlin {

LoginDialog::LoginDialog(AuthManager& auth_manager_, QWidget* parent)
    : QDialog(parent)
    , auth_manager(auth_manager_)
{
    setObjectName(u"login_dialog"_s);
    setWindowTitle(tr("登录"));
    setModal(true);
    setMinimumSize(400, 200);
    setStyleSheet(u"QDialog { background-color: white; }"
                  " QPushButton { padding: 6px 16px; border: 1px solid #999; border-radius: 4px;"
                  " background-color: #f5f5f5; }"
                  " QPushButton:hover { background-color: #e0e0e0; }"
                  " QPushButton:pressed { background-color: #d0d0d0; }"_s);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(20, 20, 20, 20);

    auto* heading = new QLabel(tr("VellionAI账户登录"), this);
    heading->setStyleSheet(u"QLabel { font-size: 12pt; font-weight: bold; }"_s);
    layout->addWidget(heading);
    auto* hint = new QLabel(tr("请在浏览器中完成登录。\n系统将自动检测登录状态，请稍候..."), this);
    hint->setStyleSheet(u"QLabel { color: #666; }"_s);
    layout->addWidget(hint);

    progress_bar = new QProgressBar(this);
    progress_bar->setObjectName(u"progress_bar"_s);
    progress_bar->setMaximum(0);
    progress_bar->setTextVisible(false);
    progress_bar->setFixedHeight(8);
    progress_bar->setStyleSheet(u"QProgressBar { border: 1px solid #ccc; border-radius: 4px;"
                                " background-color: #f0f0f0; }"
                                " QProgressBar::chunk { background-color: #4CAF50; }"_s);
    layout->addWidget(progress_bar);

    status_label = new QLabel(tr("正在启动登录流程..."), this);
    status_label->setObjectName(u"status_label"_s);
    status_label->setTextFormat(Qt::PlainText);
    // An error with its reason may be longer than the dialog is wide.
    status_label->setWordWrap(true);
    status_label->setStyleSheet(u"QLabel { color: #999; font-size: 9pt; }"_s);
    layout->addWidget(status_label);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancel_btn = new QPushButton(tr("取消"), this);
    cancel_btn->setObjectName(u"cancel_btn"_s);
    cancel_btn->setMinimumWidth(80);
    connect(cancel_btn, &QPushButton::clicked, this, &LoginDialog::cancel_login);
    buttons->addWidget(cancel_btn);
    layout->addLayout(buttons);
}

void LoginDialog::start_login()
{
    // Earlier workers stay alive with the dialog: their pollers may still
    // be finishing a request.
    worker = new LoginWorker(auth_manager, this);
    connect(worker, &LoginWorker::success, this, &LoginDialog::on_success);
    connect(worker, &LoginWorker::error, this, &LoginDialog::on_error);
    worker->start();
    status_label->setText(tr("请在浏览器中完成登录..."));
}

void LoginDialog::cancel_login()
{
    if (worker)
        worker->stop();
    reject();
}

void LoginDialog::on_success(const QString& token, const QJsonObject& user_info)
{
    status_label->setText(tr("登录成功！"));
    progress_bar->setMaximum(100);
    progress_bar->setValue(100);
    QTimer::singleShot(SUCCESS_DELAY_MS, this, [this, token, user_info] {
        Q_EMIT login_success(token, user_info);
        accept();
    });
}

void LoginDialog::on_error(const QString& message)
{
    status_label->setText(tr("错误: %1").arg(message));
    progress_bar->setMaximum(100);
    progress_bar->setValue(0);
    cancel_btn->setText(tr("关闭"));
    // A window does not grow for lines its text wraps into by itself.
    resize(width(), std::max(height(), heightForWidth(width())));
}

} // namespace quorlin

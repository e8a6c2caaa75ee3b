#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QTextBrowser;

namespace quorlin {

// Announces a newer version with its change notes; "立即更新" runs the
// accept action after closing.
class UpdateDialog : public QDialog {
    Q_OBJECT

public:
    UpdateDialog(
        QWidget* parent, const QString& version, const QString& update_log, std::function<void()> on_accept);

    void accept_update();

    QLabel* version_label;
    QTextBrowser* log_browser;

private:
    std::function<void()> on_accept_;
};

} // namespace quorlin

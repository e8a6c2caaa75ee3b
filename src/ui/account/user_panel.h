#pragma once

#include "core/online/http_client.h"

#include <QJsonObject>
#include <QWidget>

#include <chrono>
#include <optional>

class QLabel;
class QPushButton;

namespace quorlin {

// The logged-in user's card: avatar, name, account line, login state, and
// the refresh and logout buttons.
class UserPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds AVATAR_TIMEOUT {5};
    static constexpr int AVATAR_SIZE = 60;

    explicit UserPanel(QWidget* parent = nullptr, const HttpOptions& options = http_options_from_settings());

    void set_user_info(const std::optional<QJsonObject>& user_info);
    void clear() { set_user_info(std::nullopt); }

    std::optional<QJsonObject> user_info;
    QLabel* avatar_label;
    QLabel* nickname_label;
    QLabel* account_label;
    QLabel* status_value;
    QPushButton* refresh_btn;
    QPushButton* logout_btn;

    // The avatar: the image scaled to the avatar's width, painted as a circle.
    static QPixmap round_avatar(const QImage& image);

Q_SIGNALS:
    void logout_clicked();

private:
    void load_avatar(const QString& address);

    const HttpOptions options_;
};

} // namespace quorlin

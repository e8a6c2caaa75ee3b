#pragma once

#include "core/online/adv_api.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace quorlin {

// Picks the advertisement to show at one position.
class AdvManager {
public:
    static constexpr const char* DEFAULT_SOFT_NUMBER = "10002";

    explicit AdvManager(
        ServiceConfig service, const QString& soft_number = QString::fromLatin1(DEFAULT_SOFT_NUMBER));

    // The first advertisement record of the position, or none. An answer
    // that is not a list of records writes "加载广告失败: {error}".
    std::optional<QJsonObject> get_adv(const QString& position) const;

    const QString soft_number;

private:
    AdvAPI api_;
};

} // namespace quorlin

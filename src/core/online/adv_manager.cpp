#include "core/online/adv_manager.h"

#include "core/base/console.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace quorlin {

AdvManager::AdvManager(ServiceConfig service, const QString& soft_number_)
    : soft_number(soft_number_)
    , api_(std::move(service))
{
}

std::optional<QJsonObject> AdvManager::get_adv(const QString& position) const
{
    const std::optional<QJsonValue> list = api_.get_adv(soft_number, position);
    if (!list)
        return std::nullopt;
    if (!list->isArray()) {
        console_line(u"加载广告失败: 广告列表不是数组"_s);
        return std::nullopt;
    }
    const QJsonArray records = list->toArray();
    if (records.isEmpty())
        return std::nullopt;
    if (!records.first().isObject()) {
        console_line(u"加载广告失败: 广告记录不是对象"_s);
        return std::nullopt;
    }
    return records.first().toObject();
}

} // namespace quorlin

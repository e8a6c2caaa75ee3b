#pragma once

#include "core/online/service_client.h"

#include <QJsonValue>
#include <QString>

#include <optional>

namespace quorlin {

// The advertisement list of the maker's web service.
class AdvAPI {
public:
    explicit AdvAPI(ServiceConfig config);

    // The service's `data` as it came (normally a list of advertisement
    // records); no value on failure or for a null `data`.
    std::optional<QJsonValue> get_adv(const QString& soft_number, const QString& adv_position) const;

private:
    ServiceConfig config_;
};

} // namespace quorlin

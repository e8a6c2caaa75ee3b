#pragma once

#include "core/online/service_client.h"

#include <QString>

#include <optional>

namespace quorlin {

// The feedback page of the maker's web service.
class FeedbackAPI {
public:
    explicit FeedbackAPI(ServiceConfig config);

    // The page's address with the software number appended; failures are
    // logged on the program's log channel.
    std::optional<QString> get_feedback_url() const;

private:
    ServiceConfig config_;
};

} // namespace quorlin

#pragma once

#include "core/base/console.h"
#include "core/online/http_client.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

namespace quorlin {

// Where the maker's web service is and how long to wait for it.
struct ServiceConfig {
    QString base_url; // https, without a trailing slash; empty: nothing is ever sent
    HttpOptions http;
};

// The address and options from the deployment settings.
ServiceConfig service_config_from_settings();

// One POST to the service. Without form fields the body is empty.
struct ServiceCall {
    QString path;
    std::optional<FormFields> form;
    std::optional<QByteArray> token_header;
    bool form_content_type = false; // declare a form body even when it is empty
};

// How an answer of the service evaluates against its envelope
// {"code": 1, "data": ...}.
struct ServiceAnswer {
    enum Outcome {
        Success, // code 1 and data present
        Refused, // an answer, but code other than 1 or no data; not worth a diagnostic
        Failed, // transport error, bad status, not a JSON object
    };
    Outcome outcome = Failed;
    bool code_ok = false; // code is 1, whether or not data is present
    QJsonValue data;
    QString error; // for Failed
};

ServiceAnswer call_service(const ServiceConfig& config, const ServiceCall& call);

// Envelope rules on an HTTP reply; exposed for the clients' tests.
ServiceAnswer evaluate_envelope(const HttpReply& reply);

// The data object of a successful answer. Writes "{failure_line}: {error}"
// for a failed answer or a data value that is not an object.
std::optional<QJsonObject> data_object(const ServiceAnswer& answer, const QString& failure_line,
    const std::function<void(const QString&)>& report = console_line);

// The non-empty text under `key` in the data object, for the operations
// that return one text.
std::optional<QString> text_in_data(const ServiceAnswer& answer, const QString& key,
    const QString& failure_line, const std::function<void(const QString&)>& report = console_line);

// Writes "{failure_line}: {error}" when the call failed; true when the
// envelope's code is 1.
bool code_is_success(const ServiceAnswer& answer, const QString& failure_line);

} // namespace quorlin

#pragma once

#include <QString>

namespace quorlin {

// The deployment settings. Each is baked in at build time and can be
// overridden at run time by an environment variable of the same name.
enum class Setting {
    ServiceUrl, // QUORLIN_SERVICE_URL
    SigningKey, // QUORLIN_SIGNING_KEY
    UpdateUrl, // QUORLIN_UPDATE_URL
    ContactEmail, // QUORLIN_CONTACT_EMAIL
    ContactPhone, // QUORLIN_CONTACT_PHONE
    ContactWebsite, // QUORLIN_CONTACT_WEBSITE
    ExtraCa, // QUORLIN_EXTRA_CA
};

// The variable's name, e.g. "QUORLIN_SERVICE_URL".
const char* setting_name(Setting setting);

// The environment's value when the variable is set, else the built-in one.
QString setting_value(Setting setting);

} // namespace quorlin

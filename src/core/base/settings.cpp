#include "core/base/settings.h"

#include "settings_defaults.h"

#include <QByteArray>
#include <QtGlobal>

namespace quorlin {

namespace {
struct SettingEntry {
    const char* name;
    const char* built_in;
};

SettingEntry entry(Setting setting)
{
    namespace d = settings_defaults;
    // In the order of the enumeration.
    static const SettingEntry entries[] = {
        {"QUORLIN_SERVICE_URL", d::QUORLIN_SERVICE_URL},
        {"QUORLIN_SIGNING_KEY", d::QUORLIN_SIGNING_KEY},
        {"QUORLIN_UPDATE_URL", d::QUORLIN_UPDATE_URL},
        {"QUORLIN_CONTACT_EMAIL", d::QUORLIN_CONTACT_EMAIL},
        {"QUORLIN_CONTACT_PHONE", d::QUORLIN_CONTACT_PHONE},
        {"QUORLIN_CONTACT_WEBSITE", d::QUORLIN_CONTACT_WEBSITE},
        {"QUORLIN_EXTRA_CA", d::QUORLIN_EXTRA_CA},
    };
    return entries[static_cast<int>(setting)];
}
} // namespace

const char* setting_name(Setting setting)
{
    return entry(setting).name;
}

QString setting_value(Setting setting)
{
    const SettingEntry e = entry(setting);
    if (qEnvironmentVariableIsSet(e.name))
        return qEnvironmentVariable(e.name);
    return QString::fromUtf8(e.built_in);
}

} // namespace quorlin

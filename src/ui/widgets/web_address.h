#pragma once

#include <QString>
#include <QUrl>

namespace quorlin {

// Opens an address that came from a service in the default web browser,
// but only a http or https one. False, with the reason in `error`, when the
// address is refused or the system cannot open it; the reason never
// repeats the address.
bool open_web_address(const QUrl& url, QString* error);

} // namespace quorlin

#include "ui/widgets/web_address.h"

#include <QCoreApplication>
#include <QDesktopServices>

using namespace Qt::StringLiterals;

namespace quorlin {

bool open_web_address(const QUrl& url, QString* error)
{
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http"_s && scheme != u"https"_s)) {
        // Not repeated: a login address carries its one-time ticket.
        *error = QCoreApplication::translate("WebAddress", "不支持的地址");
        return false;
    }
    if (!QDesktopServices::openUrl(url)) {
        *error = QCoreApplication::translate("WebAddress", "系统无法打开该地址");
        return false;
    }
    return true;
}

} // namespace quorlin

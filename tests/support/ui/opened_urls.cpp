#include "support/ui/opened_urls.h"

#include <QDesktopServices>

namespace quorlin::test {

OpenedUrls::OpenedUrls()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

OpenedUrls::~OpenedUrls()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void OpenedUrls::open(const QUrl& url)
{
    urls.append(url);
}

} // namespace quorlin::test

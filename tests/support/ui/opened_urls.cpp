#include "support/ui/opened_urls.h"

#include <QDesktopServices>

namespace quorlin::test {

namespace {
const char* const SCHEMES[] = {"file", "http", "https"};
}

OpenedUrls::OpenedUrls()
{
    for (const char* scheme : SCHEMES)
        QDesktopServices::setUrlHandler(QLatin1StringView(scheme), this, "open");
}

OpenedUrls::~OpenedUrls()
{
    for (const char* scheme : SCHEMES)
        QDesktopServices::unsetUrlHandler(QLatin1StringView(scheme));
}

QList<QUrl> OpenedUrls::urls() const
{
    std::lock_guard lock(mutex_);
    return urls_;
}

void OpenedUrls::clear()
{
    std::lock_guard lock(mutex_);
    urls_.clear();
}

void OpenedUrls::open(const QUrl& url)
{
    std::lock_guard lock(mutex_);
    urls_.append(url);
}

} // namespace quorlin::test

/*
 * Routes every https open request from QDesktopServices to this object's open slot while it lives,
 * collecting the addresses in urls; the destructor removes the handler.
 */
#include "url_catcher.h"

#include <QDesktopServices>

namespace velkaro::testing {

namespace {
constexpr char kScheme[] = "https";
}

UrlCatcher::UrlCatcher() {
    QDesktopServices::setUrlHandler(QString::fromLatin1(kScheme), this, "open");
}

UrlCatcher::~UrlCatcher() { QDesktopServices::unsetUrlHandler(QString::fromLatin1(kScheme)); }

void UrlCatcher::FailEachOpen() {
    QDesktopServices::setUrlHandler(QString::fromLatin1(kScheme), this, "noSuchSlot");
}

void UrlCatcher::open(const QUrl& url) { urls.append(url); }

}  // namespace velkaro::testing

#include "site_link.h"

#include "platform/site_settings.h"

#ifdef _WIN32
#include "platform/shell_open.h"
#else
#include <QDesktopServices>
#include <QUrl>
#endif

namespace velkaro {

QString SiteAddress() { return QString::fromLatin1(platform::kSiteAddress); }

QString SiteCaption() { return QString::fromUtf8(platform::kSiteCaption); }

void OpenSite() {
    // An absolute address: a bare host name would be taken for a file or a program name.
    const QString target = QStringLiteral("https://") + SiteAddress();
#ifdef _WIN32
    static_cast<void>(platform::ShellOpen(target.toStdWString()));
#else
    static_cast<void>(QDesktopServices::openUrl(QUrl(target)));
#endif
}

}  // namespace velkaro

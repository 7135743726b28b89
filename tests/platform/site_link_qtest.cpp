#include <QDesktopServices>
#include <QList>
#include <QTest>
#include <QUrl>

#include "site_link.h"

namespace velkaro {

// Takes the open requests in place of the desktop.
class UrlReceiver : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> urls;
  public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class SiteLinkTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { QDesktopServices::setUrlHandler(QStringLiteral("https"), &receiver, "open"); }
    void cleanup() {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        receiver.urls.clear();
    }

    void settingsReachTheProgramAsConfigured() {
        QCOMPARE(SiteAddress(), QStringLiteral(VELKARO_EXPECTED_SITE_ADDRESS));
        QCOMPARE(SiteCaption(), QString::fromUtf8(VELKARO_EXPECTED_SITE_CAPTION));
    }

    void eachCallMakesOneRequestForTheAbsoluteAddress() {
        const QUrl expected(QStringLiteral("https://" VELKARO_EXPECTED_SITE_ADDRESS));
        OpenSite();
        QCOMPARE(receiver.urls, QList<QUrl>{expected});
        OpenSite();
        QCOMPARE(receiver.urls, (QList<QUrl>{expected, expected}));
    }

  private:
    UrlReceiver receiver;
};

}  // namespace velkaro

QTEST_MAIN(velkaro::SiteLinkTest)
#include "site_link_qtest.moc"

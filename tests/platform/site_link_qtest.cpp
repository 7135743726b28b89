/*
 * A Qt test of the site settings and OpenSite. A fresh UrlCatcher is made before each test
 * function and destroyed after it, so its list holds only that test's requests. The expected
 * address and caption come from build definitions.
 */
#include <memory>

#include <QList>
#include <QTest>
#include <QUrl>

#include "site_link.h"
#include "url_catcher.h"

namespace velkaro {

class SiteLinkTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { receiver = std::make_unique<testing::UrlCatcher>(); }
    void cleanup() { receiver.reset(); }

    void settingsReachTheProgramAsConfigured() {
        QCOMPARE(SiteAddress(), QStringLiteral(VELKARO_EXPECTED_SITE_ADDRESS));
        QCOMPARE(SiteCaption(), QString::fromUtf8(VELKARO_EXPECTED_SITE_CAPTION));
    }

    void eachCallMakesOneRequestForTheAbsoluteAddress() {
        const QUrl expected(QStringLiteral("https://" VELKARO_EXPECTED_SITE_ADDRESS));
        OpenSite();
        QCOMPARE(receiver->urls, QList<QUrl>{expected});
        OpenSite();
        QCOMPARE(receiver->urls, (QList<QUrl>{expected, expected}));
    }

  private:
    std::unique_ptr<testing::UrlCatcher> receiver;
};

}  // namespace velkaro

QTEST_MAIN(velkaro::SiteLinkTest)
#include "site_link_qtest.moc"

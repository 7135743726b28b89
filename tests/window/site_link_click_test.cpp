#include <memory>

#include <QApplication>
#include <QDesktopServices>
#include <QList>
#include <QTest>
#include <QUrl>

#include "app_setup.h"
#include "site_link.h"
#include "window_driver.h"

// The website link through the real window: what a click hands the desktop.
namespace velkaro::testing {

// Takes the open requests in place of the desktop's browser.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> urls;
  public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class SiteLinkClickTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { SetUpApplication(); }
    void init() {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher_, "open");
        driver_ = std::make_unique<WindowDriver>();
    }
    void cleanup() {
        driver_.reset();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        catcher_.urls.clear();
    }

    void eachClickOnTheLinkOpensTheSiteOnce() {
        const QUrl site(QStringLiteral("https://") + SiteAddress());
        QCOMPARE(driver_->control<QLabel>("Label11")->text(), SiteAddress());
        QTest::mouseClick(driver_->control("Label11"), Qt::LeftButton);
        QCOMPARE(catcher_.urls, QList<QUrl>{site});
        QTest::mouseClick(driver_->control("Label11"), Qt::LeftButton);
        QCOMPARE(catcher_.urls, (QList<QUrl>{site, site}));
    }

    void theCaptionBesideItOpensNothing() {
        QTest::mouseClick(driver_->control("Label12"), Qt::LeftButton);
        QTest::mouseDClick(driver_->control("Label12"), Qt::LeftButton);
        QVERIFY(catcher_.urls.isEmpty());
    }

    // A handler without the named slot makes the open request fail, as a desktop without
    // a browser would, and no outside program is started by the test.
    void aFailedOpenLeavesTheWindowAsItWas() {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher_, "noSuchSlot");
        const QString report = driver_->Report();
        const QSize picture = driver_->Picture()->size();
        QWidget* focus = QApplication::focusWidget();

        QTest::mouseClick(driver_->control("Label11"), Qt::LeftButton);
        QTest::qWait(50);

        QVERIFY(catcher_.urls.isEmpty());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(QApplication::topLevelWidgets().size(), 1);
        QCOMPARE(driver_->Report(), report);
        QCOMPARE(driver_->Picture()->size(), picture);
        QCOMPARE(QApplication::focusWidget(), focus);
        QVERIFY(driver_->form().isVisible());
    }

  private:
    UrlCatcher catcher_;
    std::unique_ptr<WindowDriver> driver_;
};

}  // namespace velkaro::testing

QTEST_MAIN(velkaro::testing::SiteLinkClickTest)
#include "site_link_click_test.moc"

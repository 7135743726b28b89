/*
 * Drives the real main window with a UrlCatcher in place and checks what clicks on the website
 * link hand to the desktop. One URL is opened per click on Label11, nothing is opened by the
 * caption Label12, and a failed open changes nothing visible. init builds a new catcher and window
 * for each test. cleanup destroys the window before the catcher.
 */
#include <memory>

#include <QApplication>
#include <QList>
#include <QTest>
#include <QUrl>

#include "app_setup.h"
#include "site_link.h"
#include "url_catcher.h"
#include "window_driver.h"

// The website link through the real window: what a click hands the desktop.
namespace velkaro::testing {

class SiteLinkClickTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { SetUpApplication(); }
    void init() {
        // The catcher is made before the window and is destroyed after it.
        catcher_ = std::make_unique<UrlCatcher>();
        driver_ = std::make_unique<WindowDriver>();
    }
    void cleanup() {
        driver_.reset();
        catcher_.reset();
    }

    void eachClickOnTheLinkOpensTheSiteOnce() {
        const QUrl site(QStringLiteral("https://") + SiteAddress());
        QCOMPARE(driver_->control<QLabel>("Label11")->text(), SiteAddress());
        QTest::mouseClick(driver_->control("Label11"), Qt::LeftButton);
        QCOMPARE(catcher_->urls, QList<QUrl>{site});
        QTest::mouseClick(driver_->control("Label11"), Qt::LeftButton);
        // A second click adds a second identical URL, so repeated clicks are neither merged nor
        // suppressed.
        QCOMPARE(catcher_->urls, (QList<QUrl>{site, site}));
    }

    void theCaptionBesideItOpensNothing() {
        QTest::mouseClick(driver_->control("Label12"), Qt::LeftButton);
        QTest::mouseDClick(driver_->control("Label12"), Qt::LeftButton);
        QVERIFY(catcher_->urls.isEmpty());
    }

    // A handler without the named slot makes the open request fail, as a desktop without
    // a browser would, and no outside program is started by the test.
    void aFailedOpenLeavesTheWindowAsItWas() {
        // Makes every open request fail from here on, before the window state is captured for
        // comparison.
        catcher_->FailEachOpen();
        const QString report = driver_->Report();
        const QSize picture = driver_->Picture()->size();
        QWidget* focus = QApplication::focusWidget();

        QTest::mouseClick(driver_->control("Label11"), Qt::LeftButton);
        // Gives any queued reaction to the failed open, such as a message box, 50 ms to appear
        // before the checks run.
        QTest::qWait(50);

        QVERIFY(catcher_->urls.isEmpty());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // The main window stays the only top-level widget, so the failure opened no extra window.
        QCOMPARE(QApplication::topLevelWidgets().size(), 1);
        QCOMPARE(driver_->Report(), report);
        QCOMPARE(driver_->Picture()->size(), picture);
        QCOMPARE(QApplication::focusWidget(), focus);
        QVERIFY(driver_->form().isVisible());
    }

  private:
    std::unique_ptr<UrlCatcher> catcher_;
    std::unique_ptr<WindowDriver> driver_;
};

}  // namespace velkaro::testing

QTEST_MAIN(velkaro::testing::SiteLinkClickTest)
#include "site_link_click_test.moc"

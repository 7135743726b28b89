/*
 * Qt Test cases that work the window through a WindowDriver and compare what appears on screen:
 * the report box text and line count, the picture's place and topology, and the message boxes one
 * press raised. initTestCase sets up the application once. init builds a fresh driver before each
 * test function, and cleanup destroys it, so every test starts from the starting entries with an
 * empty report. Several cases press twice, because what a second press keeps or replaces is only
 * visible against the first press.
 */
#include <memory>

#include <QClipboard>
#include <QGroupBox>
#include <QTest>

#include "app_assets.h"
#include "app_setup.h"
#include "window_driver.h"

// Presses of "Расчитать" as the user sees them: the report, the picture and the boxes, and
// the order in which they appear. The figures themselves are the calculation's own tests.
namespace velkaro::testing {
namespace {

// The report for the starting entries 12, 5, 500, 1 and 44, as the box hands it back, with "\n"
// between its six lines; blockCount 6 below counts the same lines.
const QString kDefaultReport = QStringLiteral(
    "C1=431 пФ\nIpk=1000 мА\nR1=0.3 Ом\nL1=65 мкГн (минимум)\nC2=2841 мкф\n"
    "R2=1кОм R3=3кОм (5 вольт)");

// Both places share their origin and width and differ only in height: 177 for step-down and 228
// for step-up, so a step-up picture is 51 pixels taller.
const QRect kStepDownPlace(8, 16, 600, 177);
const QRect kStepUpPlace(8, 16, 600, 228);

}  // namespace

class DesignPressTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { SetUpApplication(); }
    // A new driver per test function, so entries typed, reports written and picture changes never
    // carry over between tests.
    void init() { driver_ = std::make_unique<WindowDriver>(); }
    void cleanup() { driver_.reset(); }

    void defaultPressShowsTheReportAsLines() {
        const SeenBoxes seen = driver_->Press();
        QVERIFY(seen.boxes.isEmpty());
        auto* result = driver_->control<QPlainTextEdit>("Result");
        QCOMPARE(result->toPlainText(), kDefaultReport);
        QCOMPARE(result->blockCount(), 6);
        QCOMPARE(driver_->Picture()->geometry(), kStepDownPlace);
        QVERIFY(Shows(driver_->Picture(), Topology::StepDown));

        // The click gives the report box focus, so that Ctrl+A and Ctrl+C act on it; the clipboard
        // then has to match the report exactly.
        QTest::mouseClick(result, Qt::LeftButton);
        QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), kDefaultReport);
    }

    void stepUpEnlargesThePictureAndStepDownBringsItBack() {
        // Output above input makes a step-up design, and its report has seven lines against the
        // six of step-down.
        driver_->SetEntries({"5", "12", "200", "50", "44"});
        QVERIFY(driver_->Press().boxes.isEmpty());
        QLabel* picture = driver_->Picture();
        QCOMPARE(picture->geometry(), kStepUpPlace);
        QVERIFY(Shows(picture, Topology::StepUp));
        // rect() is in Frame2's own coordinates, 0, 0, 617, 247, and the step-up place reaches
        // 8+600=608 across and 16+228=244 down, so the taller picture still fits.
        QVERIFY(driver_->control("Frame2")->rect().contains(picture->geometry()));
        QCOMPARE(driver_->control<QPlainTextEdit>("Result")->blockCount(), 7);
        QCOMPARE(driver_->control("Frame2")->geometry(), QRect(262, 4, 617, 247));

        // The same label pointer is checked again, so the step-down press resizes the existing
        // picture rather than making a new one.
        driver_->SetEntries({"12", "5", "500", "1", "44"});
        QVERIFY(driver_->Press().boxes.isEmpty());
        QCOMPARE(picture->geometry(), kStepDownPlace);
        QVERIFY(Shows(picture, Topology::StepDown));
        QCOMPARE(driver_->Report(), kDefaultReport);
    }

    // Each row names the field to empty, the prompt expected for it and the title the box must
    // carry; in the second row no title is given and the box shows "Velkaro".
    void rejectedPressShowsItsBoxAndKeepsThePicture_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::newRow("empty ripple")
            << "vrippleT" << QStringLiteral("Неправильные данные в поле \"Пульсации\" ")
            << QStringLiteral("Ошибка");
        QTest::newRow("empty input voltage, no title given")
            << "VinT" << QStringLiteral("Vin must be 3 to 40 volts") << QStringLiteral("Velkaro");
    }

    void rejectedPressShowsItsBoxAndKeepsThePicture() {
        QFETCH(QString, field);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        // A step-up press first, so the test can see that a rejected press keeps the last picture
        // but still clears the last report.
        driver_->SetEntries({"5", "12", "200", "50", "44"});
        QVERIFY(driver_->Press().boxes.isEmpty());

        // An empty QString clears the field named by the row; qPrintable turns that name into the
        // char text Type takes.
        driver_->Type(qPrintable(field), QString());
        const SeenBoxes seen = driver_->Press();
        QVERIFY(!seen.gave_up);
        QCOMPARE(seen.boxes.size(), 1);
        const SeenBox& box = seen.boxes.front();
        QCOMPARE(box.text, prompt);
        QCOMPARE(box.title, title);
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.modal);
        QCOMPARE(box.owner, &driver_->form());
        // No report is showing while the box is open, and none is written after it closes.
        QCOMPARE(box.report, QString());

        QCOMPARE(driver_->Report(), QString());
        QCOMPARE(driver_->Picture()->geometry(), kStepUpPlace);
        QVERIFY(Shows(driver_->Picture(), Topology::StepUp));
    }

    // The picture switches before the warning; the report comes only once it is closed.
    void warningShowsOverTheNewPictureBeforeTheReport() {
        QVERIFY(driver_->Press().boxes.isEmpty());
        QCOMPARE(driver_->Report(), kDefaultReport);

        // Input 9, output 24 and 300 mA give a peak switch current of 1755 mA, above the 1500 mA
        // limit, so a warning box shows before the report.
        driver_->SetEntries({"9", "24", "300", "100", "30"});
        const SeenBoxes seen = driver_->Press();
        QVERIFY(!seen.gave_up);
        QCOMPARE(seen.boxes.size(), 1);
        const SeenBox& box = seen.boxes.front();
        QCOMPARE(box.title, QStringLiteral("Внимание!"));
        QCOMPARE(box.text, QStringLiteral("Switch peak current 1755mA exceeds 1500mA limit!"));
        QCOMPARE(box.icon, QMessageBox::Information);
        // The box already sees the step-up picture size and an empty report: the picture is
        // switched first, and the report comes only after the box closes.
        QCOMPARE(box.picture, kStepUpPlace.size());
        QCOMPARE(box.report, QString());

        // Once the box is closed, the report is written with the same 1755 figure, as seven lines.
        QVERIFY(driver_->Report().startsWith(QStringLiteral("C1=877 пФ\nIpk=1755 мA\n")));
        QCOMPARE(driver_->control<QPlainTextEdit>("Result")->blockCount(), 7);
    }

    // Digits grouped the Russian way: the whole 1500 mA counts, so the warning shows.
    void groupedCurrentCountsWhole_data() {
        QTest::addColumn<QString>("current");
        QTest::newRow("space") << QStringLiteral("1 500");
        QTest::newRow("no-break space") << QStringLiteral("1\u00A0500");
        QTest::newRow("narrow no-break space") << QStringLiteral("1\u202F500");
    }

    // The starting 500 mA gives Ipk=1000; read whole, each grouping of 1500 must give 3000 in both
    // the warning and the report.
    void groupedCurrentCountsWhole() {
        QFETCH(QString, current);
        driver_->Type("ioutT", current);
        const SeenBoxes seen = driver_->Press();
        QVERIFY(!seen.gave_up);
        QCOMPARE(seen.boxes.size(), 1);
        QCOMPARE(seen.boxes.front().title, QStringLiteral("Внимание!"));
        QCOMPARE(seen.boxes.front().text,
                 QStringLiteral("Switch peak current 3000mA exceeds 1500mA limit!"));
        QVERIFY(driver_->Report().contains(QStringLiteral("\nIpk=3000 мА\n")));
    }

    // Each field gets leading and trailing spaces, a comma and a unit, for example "  VinT,5 V ",
    // and ReadEntryField must return it unchanged, with nothing trimmed or converted.
    void readsEachFieldExactlyAsTyped() {
        const struct {
            const char* field;
            EntryField entry;
        } fields[] = {{"VinT", EntryField::VinT},
                      {"VoutT", EntryField::VoutT},
                      {"ioutT", EntryField::ioutT},
                      {"vrippleT", EntryField::vrippleT},
                      {"fminT", EntryField::fminT}};
        for (const auto& f : fields) {
            const QString typed = QStringLiteral("  %1,5 V ").arg(f.field);
            driver_->Type(f.field, typed);
            QCOMPARE(driver_->form().ReadEntryField(f.entry), typed.toStdString());
        }
    }

    // Text typed into the report box itself stays there; Tab moves focus to Command1 and inserts
    // no tab character.
    void typedTextInTheReportStaysUntilTheNextPress() {
        auto* result = driver_->control<QPlainTextEdit>("Result");
        QTest::mouseClick(result, Qt::LeftButton);
        QTest::keyClicks(result, QStringLiteral("note"));
        QTest::keyClick(result, Qt::Key_Return);
        QTest::keyClicks(result, QStringLiteral("L1"));
        QTest::keyClick(result, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), driver_->control("Command1"));
        // Gives pending events time to run before the text is compared.
        QTest::qWait(50);
        QCOMPARE(result->toPlainText(), QStringLiteral("note\nL1"));

        // A frequency of 0 is rejected with a single box; the typed report text is already gone
        // while that box shows and is still gone after it closes.
        driver_->Type("fminT", "0");
        const SeenBoxes seen = driver_->Press();
        QCOMPARE(seen.boxes.size(), 1);
        QCOMPARE(seen.boxes.front().report, QString());
        QCOMPARE(result->toPlainText(), QString());
    }

  private:
    std::unique_ptr<WindowDriver> driver_;
};

}  // namespace velkaro::testing

// QTEST_MAIN supplies main for this test class; the moc include is needed because the Q_OBJECT
// class is declared in this file.
QTEST_MAIN(velkaro::testing::DesignPressTest)
#include "design_press_test.moc"

/*
 * Checks the main window as it first opens, with a fresh WindowDriver for each slot. It covers the
 * name, version, font and style set by SetUpApplication. It covers the exact twenty-five named
 * controls with their kind, parent, text, geometry and visibility. It also covers the window's
 * place, fixed size and flags, the drawn frame borders, whether captions fit, and the website
 * link's look and click handling. Finally it covers the tab order and which keys do or do not
 * start a calculation.
 */
#include <memory>

#include <QGroupBox>
#include <QMenuBar>
#include <QRawFont>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app_assets.h"
#include "app_setup.h"
#include "clickable_label.h"
#include "default_font.h"
#include "frame_caption_style.h"
#include "site_link.h"
#include "window_driver.h"

// The window as it opens: its controls, its place and look, and the keyboard.
namespace velkaro::testing {
namespace {

// A caption may overrun its label by this much: a font or FreeType update can move an
// advance by a pixel, and the last glyph's ink ends short of its advance.
constexpr int kCaptionSlackPx = 1;

// What a failed fit is measured with: the font file the program carries, the face Qt
// chose and its metrics.
QString FitReport(const QLabel* label) {
    // QFontInfo names the face Qt actually resolved, which can differ from the family the font
    // asks for.
    const QFontInfo face(label->font());
    const QFontMetrics metrics = label->fontMetrics();
    // The two-string arg fills %1 and %2 at once; each later arg fills the next number.
    return QStringLiteral(
               "%1 \"%2\": %3 x %4 px in a label of %5 x %6 px (slack %7 px); face %8 %9 px, "
               "ascent %10, descent %11; the program's font file: %12")
        .arg(label->objectName(), label->text())
        .arg(metrics.horizontalAdvance(label->text()))
        .arg(metrics.height())
        .arg(label->width())
        .arg(label->height())
        .arg(kCaptionSlackPx)
        .arg(face.family())
        .arg(face.pixelSize())
        .arg(metrics.ascent())
        .arg(metrics.descent())
        .arg(QStringLiteral(VELKARO_FONT_REGULAR));
}

// Reads the visible text according to the control's class, so one table column can hold titles,
// captions, entries and the report. Controls of any other class give a marker that no row expects.
QString TextOf(const QWidget* control) {
    if (auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* entry = qobject_cast<const QLineEdit*>(control)) return entry->text();
    if (auto* button = qobject_cast<const QPushButton*>(control)) return button->text();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(control)) return box->toPlainText();
    return QStringLiteral("<no text>");
}

}  // namespace

class WindowStartTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once, before any window exists, so the style and font reach every control built later.
    void initTestCase() { SetUpApplication(); }
    // Each slot gets a newly shown window, so focus, entries and the report start as they do when
    // the program opens.
    void init() { driver_ = std::make_unique<WindowDriver>(); }
    void cleanup() { driver_.reset(); }

    // What the program's start-up sets, as the program gets it.
    void setUpNamesTheProgramAndGivesItsFontAndOneStyle() {
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Velkaro"));
        QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.00"));
        const QFont font = QApplication::font();
        QCOMPARE(font.pixelSize(), 11);
        // A missing carried font would show up here as a fallback family name.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
        QVERIFY(!QFontInfo(font).bold() && !QFontInfo(font).italic());
        // The very face the program carries, whether or not the machine has one too.
        const QRawFont chosen = QRawFont::fromFont(font);
        const QRawFont carried(ProgramFontData(), 11);
        QVERIFY(carried.isValid());
        // The head and name tables tell apart two files of the same family, which the family name
        // alone cannot.
        QCOMPARE(chosen.fontTable("head"), carried.fontTable("head"));
        QCOMPARE(chosen.fontTable("name"), carried.fontTable("name"));

        QVERIFY(qobject_cast<FrameCaptionStyle*>(QApplication::style()));
        // The window, its controls and the parts they are made of.
        QCOMPARE(driver_->form().style(), QApplication::style());
        for (const QWidget* control : driver_->form().findChildren<QWidget*>()) {
            // The object name in the failure message points to the control that got a different
            // style.
            QVERIFY2(control->style() == QApplication::style(), qPrintable(control->objectName()));
        }
    }

    void holdsExactlyTheTwentyFiveControls() {
        QSet<QString> names;
        // Takes direct children only, so the inner widgets of composite controls, such as the text
        // box's scroll parts, stay out of the set.
        const auto children = [&](QWidget* parent) {
            for (auto* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                names.insert(child->objectName());
            }
        };
        children(&driver_->form());
        for (const char* frame : {"Frame1", "Frame2", "Frame3"}) {
            children(driver_->control(frame));
        }
        const QSet<QString> expected = {"Frame1",  "Label1",   "VinT",    "Label6",   "Label2",
                                        "VoutT",   "Label7",   "Label3",  "ioutT",    "Label8",
                                        "Label4",  "vrippleT", "Label9",  "Label5",   "fminT",
                                        "Label10", "Frame3",   "Result",  "Command1", "Frame2",
                                        "Image1",  "Label12",  "Label11", "StepDown", "StepUP"};
        // Set equality fails on any extra, missing or renamed control.
        QCOMPARE(names, expected);
        QVERIFY(driver_->form().findChildren<QMenuBar*>().isEmpty());
    }

    void controlsStandAsTheTableSays_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("shown");
        const auto row = [](const char* name, const char* kind, const char* container,
                            const QString& text, QRect geometry, bool shown = true) {
            // The row tag is the control's object name, and the test body looks the control up by
            // that tag.
            QTest::newRow(name) << kind << container << text << geometry << shown;
        };
        row("Frame1", "QGroupBox", "Form1", "Параметры", {4, 4, 247, 113});
        row("Label1", "QLabel", "Frame1", "Входное напряжение", {10, 18, 111, 13});
        row("VinT", "QLineEdit", "Frame1", "12", {132, 16, 43, 17});
        row("Label6", "QLabel", "Frame1", "вольт", {178, 18, 31, 13});
        row("Label2", "QLabel", "Frame1", "Выходное напряжение", {10, 36, 117, 17});
        row("VoutT", "QLineEdit", "Frame1", "5", {132, 34, 43, 17});
        row("Label7", "QLabel", "Frame1", "вольт", {178, 36, 31, 13});
        row("Label3", "QLabel", "Frame1", "Максимальный ток", {10, 54, 103, 13});
        row("ioutT", "QLineEdit", "Frame1", "500", {132, 52, 43, 17});
        row("Label8", "QLabel", "Frame1", "милиампер", {178, 54, 59, 15});
        row("Label4", "QLabel", "Frame1", "Пульсации", {10, 72, 55, 17});
        row("vrippleT", "QLineEdit", "Frame1", "1", {132, 70, 43, 17});
        row("Label9", "QLabel", "Frame1", "миливольт", {178, 72, 59, 15});
        row("Label5", "QLabel", "Frame1", "Частота", {10, 90, 47, 17});
        row("fminT", "QLineEdit", "Frame1", "44", {132, 88, 43, 17});
        row("Label10", "QLabel", "Frame1", "килогерц", {178, 90, 53, 13});
        row("Frame3", "QGroupBox", "Form1", "Результат расчёта", {6, 122, 247, 127});
        row("Result", "QPlainTextEdit", "Frame3", "", {8, 14, 229, 105});
        row("Command1", "QPushButton", "Form1", "Расчитать", {6, 256, 87, 35});
        row("Frame2", "QGroupBox", "Form1", "Схема", {262, 4, 617, 247});
        // Load has given it the step-down picture and that picture's size.
        row("Image1", "QLabel", "Frame2", "", {8, 16, 600, 177});
        row("Label12", "QLabel", "Form1", SiteCaption(), {616, 284, 167, 13});
        row("Label11", "velkaro::ClickableLabel", "Form1", SiteAddress(), {784, 282, 95, 13});
        // The two hidden labels start at x 876 and 884, at the right edge of the 886-pixel-wide
        // window.
        row("StepDown", "QLabel", "Form1", "", {876, 290, 600, 177}, false);
        row("StepUP", "QLabel", "Form1", "", {884, 300, 600, 228}, false);
    }

    void controlsStandAsTheTableSays() {
        QFETCH(QString, kind);
        QFETCH(QString, container);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        QFETCH(bool, shown);
        const QWidget* control = driver_->control(QTest::currentDataTag());
        QVERIFY(control);
        // inherits also accepts subclasses. On failure, the message shows the control's real
        // class.
        QVERIFY2(control->inherits(qPrintable(kind)), control->metaObject()->className());
        const QWidget* parent = control->parentWidget();
        // Only frame parents are compared by object name; a direct child of the window reads as
        // Form1.
        QCOMPARE(parent == &driver_->form() ? QStringLiteral("Form1") : parent->objectName(),
                 container);
        QCOMPARE(TextOf(control), text);
        // Geometry is relative to the parent, so the children of a frame are placed within that
        // frame.
        QCOMPARE(control->geometry(), geometry);
        // isVisibleTo the form judges the control's own state, apart from whether the form is
        // shown.
        QCOMPARE(control->isVisibleTo(&driver_->form()), shown);
        QVERIFY(control->isEnabled());
    }

    void opensWithTheStepDownPictureAnEmptyReportAndFocusOnTheButton() {
        QVERIFY(Shows(driver_->Picture(), Topology::StepDown));
        QCOMPARE(driver_->Report(), QString());
        // Command1 starts with focus even though it comes last in the tab cycle.
        QCOMPARE(QApplication::focusWidget(), driver_->control("Command1"));
    }

    void isAFixedToolWindowAtItsPlace() {
        const Form1& form = driver_->form();
        // The test's own screen, which the window fits on at its place.
        QCOMPARE(form.screen()->availableGeometry(), QRect(0, 0, 1280, 1024));
        QCOMPARE(form.windowTitle(), QStringLiteral("Velkaro"));
        // Geometry excludes the platform frame. Equal minimum and maximum sizes fix the window at
        // 886 x 300.
        QCOMPARE(form.geometry(), QRect(169, 299, 886, 300));
        QCOMPARE(form.minimumSize(), QSize(886, 300));
        QCOMPARE(form.maximumSize(), QSize(886, 300));
        const Qt::WindowFlags flags = form.windowFlags();
        // The mask separates the window type from the hint bits, which are checked one by one
        // below.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    // The border, as drawn, must run above and below the controls of its frame, not across,
    // with the caption on its top line. Read down the right edge, where no caption stands.
    void framesEncloseTheirControls() {
        for (const char* name : {"Frame1", "Frame2", "Frame3"}) {
            auto* frame = driver_->control<QGroupBox>(name);
            // Union of the direct children's rectangles in frame coordinates. It starts null, so
            // the first union takes the child's rectangle as it is.
            QRect children;
            for (auto* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                children |= child->geometry();
            }
            const QImage drawn = frame->grab().toImage();
            const QRgb background = frame->palette().color(QPalette::Window).rgb();
            int top = -1;
            int bottom = -1;
            // The first and last non-background rows in the rightmost pixel column are the
            // border's top and bottom lines. For Frame1 the children span rows 16 to 104, so the
            // top line must be above 16 and the bottom line below 104.
            for (int y = 0; y < drawn.height(); ++y) {
                if (drawn.pixel(drawn.width() - 1, y) == background) continue;
                if (top < 0) top = y;
                bottom = y;
            }
            // top < 0 means no border pixel was found in that column at all.
            QVERIFY2(top >= 0 && top < children.top(), name);
            QVERIFY2(bottom > children.bottom(), name);
            const QRect caption(QPoint(0, 0), frame->fontMetrics().size(0, frame->title()));
            // The top line must pass strictly inside the caption's height, that is, through the
            // caption rather than above or below it.
            QVERIFY2(top > caption.top() && top < caption.bottom(), name);
        }
    }

    // A substituted font would spill captions out of their fixed-size labels.
    void captionsFitTheirLabelsInTheChosenFont() {
        // Label1's font stands for all the labels here; the loop measures each label with its own
        // metrics.
        const QFontInfo used(driver_->control("Label1")->font());
        QCOMPARE(used.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(used.pixelSize(), 11);
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                                 "Label7", "Label8", "Label9", "Label10", "Label11", "Label12"}) {
            const auto* label = driver_->control<QLabel>(name);
            const QFontMetrics metrics = label->fontMetrics();
            // Width and height may each exceed the label by at most kCaptionSlackPx. For example,
            // Label1 at 111 px wide accepts an advance of up to 112 px.
            const bool fits =
                metrics.horizontalAdvance(label->text()) <= label->width() + kCaptionSlackPx &&
                metrics.height() <= label->height() + kCaptionSlackPx;
            QVERIFY2(fits, qPrintable(FitReport(label)));
        }
    }

    void linkIsPureBlueUnderlinedWithTheHandCursor() {
        const auto* link = driver_->control<QLabel>("Label11");
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(link->font().underline());
        // Apart from the underline, the link keeps the default font's family and pixel size.
        QCOMPARE(QFontInfo(link->font()).family(), QFontInfo(DefaultFont()).family());
        QCOMPARE(link->font().pixelSize(), DefaultFont().pixelSize());
        QCOMPARE(link->cursor().shape(), LinkCursor().shape());
        const auto* caption = driver_->control<QLabel>("Label12");
        QVERIFY(!caption->font().underline());
        // The caption beside the link has neither the underline nor the pure link blue.
        QVERIFY(caption->palette().color(QPalette::WindowText) != QColor(0, 0, 255));
    }

    void linkReportsEachClickOnceAndNothingElse() {
        auto* link = driver_->control<ClickableLabel>("Label11");
        QSignalSpy clicks(link, &ClickableLabel::clicked);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        // The desktop's events for a double click; QTest's double click sends only the third.
        QTest::mousePress(link, Qt::LeftButton);
        QTest::mouseRelease(link, Qt::LeftButton);
        QTest::mouseDClick(link, Qt::LeftButton);
        QTest::mouseRelease(link, Qt::LeftButton);
        // The whole press, release, double-click, release sequence adds exactly one click, making
        // two in all.
        QCOMPARE(clicks.count(), 2);
        QTest::mouseClick(link, Qt::RightButton);
        QTest::mousePress(link, Qt::LeftButton);
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 5, 5));
        // A right click, and a left press released 5 px past the right edge, add no click.
        QCOMPARE(clicks.count(), 2);
        // The caption is not a ClickableLabel, so it has no clicked signal to emit.
        QVERIFY(!qobject_cast<ClickableLabel*>(driver_->control("Label12")));
    }

    // The cycle follows the tab indexes, not the rows on screen.
    void tabFollowsTheTabIndexes() {
        // Focus order after each Tab from Command1. VoutT comes before VinT although VinT stands
        // above it, and the seventh press wraps back to Command1.
        const QStringList cycle = {"VoutT", "VinT",   "vrippleT", "ioutT",
                                   "fminT", "Result", "Command1"};
        QStringList forward;
        for (int i = 0; i < cycle.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(forward, cycle);
        QStringList back;
        for (int i = 0; i < cycle.size(); ++i) {
            // Backtab from Command1 walks the same cycle in reverse and again ends on Command1
            // after seven presses.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            back << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(back, QStringList(
                           {"Result", "fminT", "ioutT", "vrippleT", "VinT", "VoutT", "Command1"}));
    }

    void enterOrEscapeInAFieldCalculatesNothing() {
        for (const char* field : {"VinT", "VoutT", "ioutT", "vrippleT", "fminT"}) {
            // The click gives the field focus, so KeyOnFocus delivers each key to it.
            QTest::mouseClick(driver_->control(field), Qt::LeftButton);
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                // Sending the key through KeyOnFocus means any box it opened would be recorded and
                // closed instead of blocking the test.
                const SeenBoxes seen = driver_->KeyOnFocus(key);
                QVERIFY(seen.boxes.isEmpty());
            }
            // After all three keys the report is still empty, so no calculation ran from a field.
            QCOMPARE(driver_->Report(), QString());
        }
        // Escape did not close the window either.
        QVERIFY(driver_->form().isVisible());
    }

    void spaceOrEnterOnTheFocusedButtonCalculates_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Space") << Qt::Key_Space;
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter") << Qt::Key_Enter;
    }

    void spaceOrEnterOnTheFocusedButtonCalculates() {
        QFETCH(Qt::Key, key);
        // Relies on init's new window, where Command1 starts with focus.
        QCOMPARE(QApplication::focusWidget(), driver_->control("Command1"));
        const SeenBoxes seen = driver_->KeyOnFocus(key);
        QVERIFY(seen.boxes.isEmpty());
        // The report's first line for the default entries 12, 5, 500, 1 and 44.
        QVERIFY(driver_->Report().startsWith(QStringLiteral("C1=431 пФ\n")));
    }

    // A tool window would not end the program on its own. Runs the event loop as the
    // program does, bounded, and closes the window from inside it; keep this test last.
    void closingTheWindowEndsTheProgram() {
        QSignalSpy last(qApp, &QGuiApplication::lastWindowClosed);
        QTimer bound;
        bound.setSingleShot(true);
        // Safety bound: quits the loop after 10 s if closing the window does not end it.
        connect(&bound, &QTimer::timeout, qApp, &QCoreApplication::quit);
        bound.start(10000);
        // A zero-delay single shot runs the close from inside exec, as it would happen in the
        // running program.
        QTimer::singleShot(0, &driver_->form(), &QWidget::close);
        QApplication::exec();
        // A still-active bound means exec returned before the bound fired, so the closing window
        // ended it.
        QVERIFY(bound.isActive());
        // Exactly one lastWindowClosed signal was emitted by the close.
        QCOMPARE(last.count(), 1);
        QVERIFY(!driver_->form().isVisible());
    }

  private:
    std::unique_ptr<WindowDriver> driver_;
};

}  // namespace velkaro::testing

QTEST_MAIN(velkaro::testing::WindowStartTest)
#include "window_start_test.moc"

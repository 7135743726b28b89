/*
 * Shows the main window, waits until it is active, and then acts on it as a user would. It types
 * into entry fields and fills all five entries. It also clicks Command1 or sends a key to the
 * focused control while a ModalBoxReader records each message box the action opens. Each action
 * checks its own outcome through QVERIFY or QCOMPARE.
 */
#include "window_driver.h"

#include <QApplication>
#include <QTest>

namespace velkaro::testing {

WindowDriver::WindowDriver() : form_(std::make_unique<Form1>()) {
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void WindowDriver::Type(const char* field, const QString& text) {
    auto* entry = control<QLineEdit>(field);
    QVERIFY(entry);
    QTest::mouseClick(entry, Qt::LeftButton);
    // Ctrl+A selects the whole contents, so the typed text or the Delete key replaces them.
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(entry, Qt::Key_Delete);
    } else {
        // keyClicks knows ASCII keys only; other characters come as a key that carries its
        // text, as a keyboard layout sends a no-break space.
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(entry, c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            }
        }
    }
    // Any key the field refused, or a character that changed on the way, fails the test here.
    QCOMPARE(entry->text(), text);
}

void WindowDriver::SetEntries(const EntryTexts& entries) {
    Type("VinT", QString::fromStdString(entries.vin));
    Type("VoutT", QString::fromStdString(entries.vout));
    Type("ioutT", QString::fromStdString(entries.iout));
    Type("vrippleT", QString::fromStdString(entries.ripple));
    Type("fminT", QString::fromStdString(entries.fmin));
}

ModalBoxReader::Snapshot WindowDriver::Snapshot() {
    // Captures this driver, so the returned callback is only usable while the driver lives.
    return [this](SeenBox& box) {
        box.report = Report();
        box.picture = Picture()->size();
    };
}

SeenBoxes WindowDriver::Press() {
    // The reader must exist before the click. A box the press opens runs a nested loop inside
    // mouseClick, and only the reader's timer can close that box and let the click return.
    ModalBoxReader reader(Snapshot());
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    return reader.seen();
}

SeenBoxes WindowDriver::KeyOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    ModalBoxReader reader(Snapshot());
    // Sends the key to whatever holds focus now, so callers set focus first, for example by
    // clicking a field.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    return reader.seen();
}

}  // namespace velkaro::testing

/*
 * Qt Test cases for very long texts in the window. The first case checks HoldsOverlongWord at the
 * kLongestWrappedWord boundary. The others paste through the clipboard into the report box and the
 * VinT entry field, then read the report box's first-paragraph layout line by line. They check
 * that every letter is kept, that no line is wider than the box, and that breaks fall at spaces
 * whenever a space exists. Each test function gets a fresh WindowDriver, so a long paste never
 * carries into the next case.
 */
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "app_setup.h"
#include "long_line_wrap.h"
#include "window_driver.h"

// Very long pastes: every box keeps the whole text, and the report box still wraps at its
// width, breaking at spaces where it can.
namespace velkaro::testing {
namespace {

// The lines the report box shows for its first paragraph, as texts.
QStringList FirstParagraphLines(QPlainTextEdit* box) {
    // The layout's lines are cut from the block text by textStart and textLength; a line broken at
    // a space keeps that space at its end, which the tests below look for.
    QTextLayout* layout = box->document()->firstBlock().layout();
    const QString text = box->document()->firstBlock().text();
    QStringList lines;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    return lines;
}

// Pastes over whatever the box holds.
void Paste(QWidget* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    // Focus, then Ctrl+A, so the paste replaces all existing text instead of inserting at the
    // cursor.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

class LongTextTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { SetUpApplication(); }
    void init() { driver_ = std::make_unique<WindowDriver>(); }
    void cleanup() { driver_.reset(); }

    // The boundary is kLongestWrappedWord letters: that many x is allowed and one more is
    // overlong. A space or a tab splits two allowed runs. Only the run after the last space
    // counts, here the limit plus two. Letters count as QChar, so the limit plus one Cyrillic
    // letters is overlong too.
    void anOverlongWordIsOneThatNoSpaceBreaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("overlong");
        const QString longest(kLongestWrappedWord, QLatin1Char('x'));
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("the longest allowed") << longest << false;
        QTest::newRow("one more") << longest + QLatin1Char('x') << true;
        QTest::newRow("split by a space") << longest + QLatin1Char(' ') + longest << false;
        QTest::newRow("split by a tab") << longest + QLatin1Char('\t') + longest << false;
        QTest::newRow("after ordinary words")
            << QStringLiteral("C1 = 470 пФ ") + longest + QLatin1String("xx") << true;
        QTest::newRow("Cyrillic") << QString(kLongestWrappedWord + 1, QChar(0x0436)) << true;
    }
    void anOverlongWordIsOneThatNoSpaceBreaks() {
        QFETCH(QString, text);
        QFETCH(bool, overlong);
        QCOMPARE(HoldsOverlongWord(text), overlong);
    }

    void ordinaryTextBreaksAtSpaces() {
        auto* result = driver_->control<QPlainTextEdit>("Result");
        Paste(result, QStringLiteral("Пульсации выходного напряжения слишком велики для "
                                     "выбранного конденсатора"));
        const QStringList lines = FirstParagraphLines(result);
        QVERIFY(lines.size() > 1);
        // All lines but the last must end in a space; that shows every break fell at a space.
        for (const QString& line : lines.first(lines.size() - 1)) {
            QVERIFY2(line.endsWith(QLatin1Char(' ')), qPrintable(line));
        }
    }

    void anUnbrokenPasteKeepsItsTextAndBreaksAtTheBoxWidth() {
        auto* result = driver_->control<QPlainTextEdit>("Result");
        // 256 × 1024 = 262144 letters with no space, far beyond any line the box can show.
        const QString word(qsizetype{256} * 1024, QLatin1Char('x'));
        Paste(result, word);
        QCOMPARE(result->toPlainText(), word);
        const QStringList lines = FirstParagraphLines(result);
        // Even with no space, the word wraps into more than a thousand lines.
        QVERIFY(lines.size() > 1000);
        QTextLayout* layout = result->document()->firstBlock().layout();
        const qreal width = result->viewport()->width();
        for (int i = 0; i < layout->lineCount(); ++i) {
            // Every line, including the last, fits within the viewport's width.
            QVERIFY(layout->lineAt(i).naturalTextWidth() <= width);
        }
        // Each full line takes as many letters as fit.
        QCOMPARE(lines.at(1).size(), lines.at(0).size());

        // Once the long word is gone, text breaks at spaces again.
        Paste(result, QStringLiteral("раз два три четыре пять шесть семь восемь девять"));
        // The same box, with the long word replaced, breaks at spaces again.
        const QStringList again = FirstParagraphLines(result);
        QVERIFY(again.size() > 1);
        QVERIFY2(again.first().endsWith(QLatin1Char(' ')), qPrintable(again.first()));
    }

    // No length limit: the calculation reads all of it.
    void anEntryFieldKeepsALongPaste() {
        // 262144 digits are pasted, and ReadEntryField must return all of them, so the field has
        // no length limit.
        const QString digits(qsizetype{256} * 1024, QLatin1Char('7'));
        Paste(driver_->control<QLineEdit>("VinT"), digits);
        QCOMPARE(driver_->form().ReadEntryField(EntryField::VinT), digits.toStdString());
    }

  private:
    std::unique_ptr<WindowDriver> driver_;
};

}  // namespace velkaro::testing

QTEST_MAIN(velkaro::testing::LongTextTest)
#include "long_text_test.moc"

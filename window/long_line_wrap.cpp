/*
 * Switches a text box to wrap anywhere whenever any paragraph holds an overlong unspaced run,
 * checking on every content change, and turns on layout caching for every paragraph.
 */
#include "long_line_wrap.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace velkaro {

bool HoldsOverlongWord(const QString& text) {
    qsizetype run = 0;
    for (const QChar character : text) {
        // Any whitespace resets the run, so 1025 consecutive non-space characters are needed to
        // return true.
        run = character.isSpace() ? 0 : run + 1;
        if (run > kLongestWrappedWord) return true;
    }
    return false;
}

void KeepLongLinesQuick(QPlainTextEdit* box) {
    QTextDocument* document = box->document();
    // contentsChange comes after the edit and before the box lays the text out again.
    QObject::connect(document, &QTextDocument::contentsChange, box, [box, document] {
        bool overlong = false;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            block.layout()->setCacheEnabled(true);
            overlong = overlong || HoldsOverlongWord(block.text());
        }
        const QTextOption::WrapMode mode =
            overlong ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
        // Set only when it differs, so an unchanged mode is not reapplied on each edit.
        if (box->wordWrapMode() != mode) box->setWordWrapMode(mode);
    });
}

}  // namespace velkaro

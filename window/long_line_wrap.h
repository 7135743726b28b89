#pragma once

#include <QString>

class QPlainTextEdit;

namespace velkaro {

// A run of more characters than this without a space is far wider than any text box.
inline constexpr int kLongestWrappedWord = 1024;

// Keeps a wrapping text box quick with very long lines. Breaking at word boundaries, Qt
// measures an over-wide word anew from each line's start to the word's end, so a paste of
// one unbroken megabyte takes minutes to lay out. While the box holds a word longer than
// kLongestWrappedWord it wraps anywhere, which breaks that word at the box's width just
// the same, and it keeps the shaped text of each paragraph, so that a repaint (each blink
// of the cursor among them) does not shape the whole paragraph again. Texts without such
// a word wrap exactly as before.
void KeepLongLinesQuick(QPlainTextEdit* box);

// Whether `text` holds a run of more than kLongestWrappedWord characters without a space.
bool HoldsOverlongWord(const QString& text);

}  // namespace velkaro

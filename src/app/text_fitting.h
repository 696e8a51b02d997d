#pragma once
// Narrow controls whose size the layout fixes (the view and tool columns):
// their text is set in a smaller font when it would be cut at the width.

class QWidget;

namespace kiv {

// True when the control's text (a label's or a button's, its mnemonic marks
// not counted) is shown whole at its width: a word-wrapped label needs each
// word to fit and every line within its height.
bool TextFitsWidth(const QWidget& control);

// The control's font shrinks from the one it inherits, half a point at a
// time down to a floor, until its text fits.
void FitTextToWidth(QWidget& control);

}  // namespace kiv

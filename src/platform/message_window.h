#pragma once
// The message window, the yes/no question and the status line: the rules that
// fill, place and show them. The windows themselves are reached through ui().
//
// Placement by x: x > 0 shows the window beside a dialog, its top at |y| and its
// left edge at x (a leading "$" centres it on x, or for a numbered message puts
// its right edge at x); x < 0 centres it on the main window and hides it after a
// second; x = 0 centres it on the main window modally. y < 0 asks for a
// fixed-pitch font, so that a caret lines up under a formula.

#include <cstdint>
#include <string>

#include "platform/ui.h"

namespace kiv {

struct MessageWindowState {
    // 0 while the window shows a plain message; 1 to 7 while it shows object
    // information, which it offers to copy. Cleared when the user closes it.
    uint8_t InfoContentKind = 0;
};
MessageWindowState& messageWindow();
void InitialiseMessageWindow();

inline constexpr int ConfirmYes = 6;
inline constexpr int ConfirmNo = 7;
inline constexpr int ConfirmCancel = 3;  // Esc or the close box

// Nothing happens for an empty text.
void ShowMessageNear(const std::string& text, int x, int y);
// Message |n| of the catalogue; nothing when it is empty.
void ShowNumberedMessageNear(int n, int x, int y);
// Hides a modeless message; ends a modal one as cancelled.
void HideMessageWindow();

// 6 yes, 7 no, 3 when Esc or the close box ended the question.
int ConfirmYesNo(const std::string& text);
// The same question with a cancel button; Esc and the close box cancel.
Answer ConfirmYesNoCancel(const std::string& text);

// Shows FormulaErrorText in the fixed-pitch message window: beside the dialog
// whose left edge, top and width are given, or modally on the main window.
void ShowFormulaError(const std::string& message, const std::string& formula, int32_t position,
                      int formLeft, int formTop, int formWidth);
void ShowFormulaError(const std::string& message, const std::string& formula, int32_t position);

// Shown at once, before a long computation starts.
void SetStatusText(const std::string& text);
std::string GetStatusText();

// The requests that the two Show routines hand to ui(), for a non-empty text.
MessageRequest MessageRequestNear(const std::string& text, int x, int y);
// Not wrapped, no hint; a leading "$" puts the right edge at x.
MessageRequest NumberedMessageRequest(const std::string& text, int x, int y);

// A text of more than 80 characters without "^" gets a line break and two
// blanks after every 81 characters of a line; words are cut.
std::string WrapMessageLines(const std::string& text);

}  // namespace kiv

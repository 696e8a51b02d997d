/*
 * Turns a text and two signed coordinates into a MessageRequest and hands it to ui(). The signs
 * carry the choices: x picks the mode and the anchor, y the font. Free texts are wrapped first and
 * numbered ones are not; both hide a message still visible before the new one is shown. Questions
 * and the status line go on to ui() without a request.
 */
#include "platform/message_window.h"

#include <cstdlib>
#include <limits>

#include "core/formula_parser.h"
#include "core/message_catalogue.h"

namespace kiv {

MessageWindowState& messageWindow() {
    static MessageWindowState instance;
    return instance;
}

void InitialiseMessageWindow() { messageWindow() = MessageWindowState{}; }

namespace {

constexpr int WrapThreshold = 80;
constexpr int WrapColumns = 81;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so counting the others
// counts characters.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CharacterCount(const std::string& text) {
    int count = 0;
    for (char c : text)
        if (!IsContinuationByte(c)) ++count;
    return count;
}

// Bytes of the character that starts at i: a cut never splits a character.
size_t CharacterLength(const std::string& text, size_t i) {
    size_t length = 1;
    while (i + length < text.size() && IsContinuationByte(text[i + length])) ++length;
    return length;
}

int AbsoluteValue(int v) {
    // The smallest int has no positive counterpart and std::abs on it is undefined, so the largest
    // int stands in.
    if (v == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
    return std::abs(v);
}

// "$" only chooses the anchor; it is never shown.
MessageRequest PlacedRequest(std::string text, int x, int y, MessageAnchor dollarAnchor) {
    MessageRequest request;
    const bool dollar = !text.empty() && text[0] == '$';
    if (dollar) text.erase(0, 1);
    request.text = std::move(text);
    request.x = x;
    request.y = AbsoluteValue(y);
    // Uses the sign of y as passed; request.y has already lost it.
    request.fixedPitch = y < 0;
    if (x > 0) {
        request.anchor = dollar ? dollarAnchor : MessageAnchor::Left;
        request.mode = MessageMode::Modeless;
    } else {
        request.anchor = MessageAnchor::MainWindow;
        request.mode = x < 0 ? MessageMode::Timed : MessageMode::Modal;
    }
    return request;
}

}  // namespace

std::string WrapMessageLines(const std::string& text) {
    if (text.find('^') != std::string::npos || CharacterCount(text) <= WrapThreshold) return text;
    std::string wrapped;
    int column = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = CharacterLength(text, i);
        // A text of 100 characters without a break becomes 81, the break with two blanks, then 19.
        // The blanks are not counted in column, and a "\n" due at this point needs no second
        // break.
        if (column == WrapColumns && text[i] != '\n') {
            wrapped += "\n  ";
            column = 0;
        }
        column = text[i] == '\n' ? 0 : column + 1;
        wrapped.append(text, i, length);
        i += length;
    }
    return wrapped;
}

MessageRequest MessageRequestNear(const std::string& text, int x, int y) {
    MessageRequest request = PlacedRequest(text, x, y, MessageAnchor::CentredOnX);
    // Wrapped after the "$" has gone, so it does not count towards the 80.
    request.text = WrapMessageLines(request.text);
    request.showHint = messageWindow().InfoContentKind != 0;
    return request;
}

MessageRequest NumberedMessageRequest(const std::string& text, int x, int y) {
    return PlacedRequest(text, x, y, MessageAnchor::RightAlignedX);
}

void ShowMessageNear(const std::string& text, int x, int y) {
    if (text.empty()) return;
    HideMessageWindow();
    ui().showMessage(MessageRequestNear(text, x, y));
}

void ShowNumberedMessageNear(int n, int x, int y) {
    const std::string text = MessageText(AbsoluteValue(n));
    if (text.empty()) return;
    HideMessageWindow();
    ui().showMessage(NumberedMessageRequest(text, x, y));
}

void HideMessageWindow() {
    if (ui().messageVisible()) ui().hideMessage();
}

int ConfirmYesNo(const std::string& text) {
    // Mapped by case, not cast: Answer::Cancel is 2 but ConfirmCancel is 3.
    switch (ui().ask(text, false)) {
    case Answer::Yes: return ConfirmYes;
    case Answer::No: return ConfirmNo;
    default: return ConfirmCancel;
    }
}

Answer ConfirmYesNoCancel(const std::string& text) { return ui().ask(text, true); }

void ShowFormulaError(const std::string& message, const std::string& formula, int32_t position, int formLeft,
                      int formTop, int formWidth) {
    // Left 200, width 400 and top 50 give x = 615 and y = -50: beside the dialog at height 50, in
    // fixed pitch.
    ShowMessageNear(FormulaErrorText(message, formula, position), formLeft + formWidth + 15, -formTop);
}

void ShowFormulaError(const std::string& message, const std::string& formula, int32_t position) {
    // x = 0 makes it modal on the main window; the minus asks for fixed pitch.
    ShowMessageNear(FormulaErrorText(message, formula, position), 0, -100);
}

void SetStatusText(const std::string& text) { ui().setStatus(text); }

std::string GetStatusText() { return ui().status(); }

}  // namespace kiv

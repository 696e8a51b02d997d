/*
 * Stands in for the windows: requests are recorded, and answers come from queues filled
 * beforehand, taken from the front. An empty queue does not block the caller; it answers as a
 * refusal, a cancel or Esc. clear() empties records and queues between runs.
 */
#include "platform/headless_ui.h"

namespace kiv {

void HeadlessUi::showMessage(const MessageRequest& request) {
    messages_.push_back(request);
    // A modal message counts as closed by the time the call returns, so only the other modes leave
    // one visible.
    visible_ = request.mode != MessageMode::Modal;
}

void HeadlessUi::hideMessage() { visible_ = false; }

bool HeadlessUi::messageVisible() const { return visible_; }

// An unscripted question is answered as the safe choice: no, or cancel.
Answer HeadlessUi::ask(const std::string& text, bool withCancel) {
    questions_.push_back(text);
    if (answers_.empty()) return withCancel ? Answer::Cancel : Answer::No;
    Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

void HeadlessUi::setStatus(const std::string& text) { statuses_.push_back(text); }

std::string HeadlessUi::status() const { return statuses_.empty() ? std::string() : statuses_.back(); }

bool HeadlessUi::escapePressed() {
    // With 2 set, two polls return the old state and the third presses Esc; the count then rests
    // at -1, and escape_ stays true until resetEscape() or clear().
    if (escapeAfter_ == 0) escape_ = true;
    if (escapeAfter_ >= 0) --escapeAfter_;  // pressed once, as a key is
    return escape_;
}

// Forgets an Esc already pressed; one the script has yet to press stays due.
void HeadlessUi::resetEscape() { escape_ = false; }

PickEvent HeadlessUi::waitForDrawingClick(bool reportMoves) {
    ++picksWaited_;
    lastReportMoves_ = reportMoves;
    // Runs before the queue is looked at, so the hook can still queue a pick or cancel this wait.
    if (pickHook_) pickHook_();
    if (cancelled_ || picks_.empty()) {
        // A cancel uses up its flag but no queued pick; that one is left for a later wait.
        cancelled_ = false;
        return {0, 0, NoButton, PickEscKey, false};
    }
    const PickEvent event = picks_.front();
    picks_.pop_front();
    return event;
}

// An unscripted dialog is cancelled.
SnapDialogChoice HeadlessUi::chooseSnapMode() {
    if (snapChoices_.empty()) return {};
    const SnapDialogChoice choice = snapChoices_.front();
    snapChoices_.pop_front();
    return choice;
}

GroupChoice HeadlessUi::chooseGroup(const GroupChoiceRequest& request) {
    groupRequests_.push_back(request);
    if (groupChoices_.empty()) return {};
    const GroupChoice choice = groupChoices_.front();
    groupChoices_.pop_front();
    return choice;
}

std::optional<std::string> HeadlessUi::askNumber(const NumberQuestion& question) {
    numberQuestions_.push_back(question);
    while (!numberTexts_.empty()) {
        std::string text = numberTexts_.front();
        numberTexts_.pop_front();
        // accepts may rewrite text, so the rewritten form is returned or, below, recorded as
        // refused.
        if (!question.accepts || question.accepts(text, 0, 0, 0)) return text;
        refusedNumbers_.push_back(text);
    }
    return std::nullopt;
}

void HeadlessUi::clear() {
    messages_.clear();
    questions_.clear();
    statuses_.clear();
    answers_.clear();
    visible_ = false;
    busy_ = false;
    newProjects_ = 0;
    picks_.clear();
    snapChoices_.clear();
    groupChoices_.clear();
    groupRequests_.clear();
    numberTexts_.clear();
    numberQuestions_.clear();
    refusedNumbers_.clear();
    pickHook_ = nullptr;
    picksWaited_ = 0;
    cancelled_ = false;
    cursor_ = DrawingCursor::Arrow;
    escape_ = false;
    // -1 and not 0, which would press Esc at the next poll.
    escapeAfter_ = -1;
}

}  // namespace kiv

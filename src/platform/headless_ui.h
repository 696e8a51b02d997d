#pragma once
// The Ui of tests and tools: records what was shown and answers from a script.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace kiv {

class HeadlessUi : public Ui {
public:
    void showMessage(const MessageRequest& request) override;
    void hideMessage() override;
    bool messageVisible() const override;
    Answer ask(const std::string& text, bool withCancel) override;
    void setStatus(const std::string& text) override;
    std::string status() const override;
    bool escapePressed() override;
    void resetEscape() override;
    void processEvents() override {}
    void setBusy(bool busy) override { busy_ = busy; }
    void newProjectStarted() override { ++newProjects_; }
    PickEvent waitForDrawingClick(bool reportMoves) override;
    void cancelPick() override { cancelled_ = true; }
    void setDrawingCursor(DrawingCursor cursor) override { cursor_ = cursor; }
    SnapDialogChoice chooseSnapMode() override;
    GroupChoice chooseGroup(const GroupChoiceRequest& request) override;
    std::optional<std::string> askNumber(const NumberQuestion& question) override;

    // The script: answers to later questions, and an Esc after so many polls.
    void queueAnswer(Answer answer) { answers_.push_back(answer); }
    void pressEscapeAfterPolls(int polls) { escapeAfter_ = polls; }
    // Picks answer in order; with none left a wait ends with Esc.
    void queuePick(const PickEvent& event) { picks_.push_back(event); }
    void queueClick(int32_t x, int32_t y, int32_t button = LeftButton) { picks_.push_back({x, y, button, 0, false}); }
    void queueKey(uint16_t key) { picks_.push_back({0, 0, NoButton, key, false}); }
    void queueSnapChoice(const SnapDialogChoice& choice) { snapChoices_.push_back(choice); }
    // Group choices answer in order; with none left the dialog is cancelled.
    void queueGroupChoice(const GroupChoice& choice) { groupChoices_.push_back(choice); }
    const std::vector<GroupChoiceRequest>& groupRequests() const { return groupRequests_; }
    // Texts typed into the number dialog, tried in order with OK; with none
    // left the dialog is cancelled. Refused texts are kept.
    void queueNumberText(const std::string& text) { numberTexts_.push_back(text); }
    const std::vector<NumberQuestion>& numberQuestions() const { return numberQuestions_; }
    const std::vector<std::string>& refusedNumberTexts() const { return refusedNumbers_; }
    // Runs at every wait before it is answered, so a test sees the state of a waiting command.
    void onPickWait(std::function<void()> hook) { pickHook_ = std::move(hook); }
    int picksWaited() const { return picksWaited_; }
    bool picksLeft() const { return !picks_.empty(); }
    bool lastWaitReportedMoves() const { return lastReportMoves_; }
    DrawingCursor cursor() const { return cursor_; }

    const std::vector<MessageRequest>& messages() const { return messages_; }
    const std::vector<std::string>& questions() const { return questions_; }
    const std::vector<std::string>& statusHistory() const { return statuses_; }
    bool busy() const { return busy_; }
    int newProjectsStarted() const { return newProjects_; }
    void clear();

private:
    std::vector<MessageRequest> messages_;
    std::vector<std::string> questions_;
    std::vector<std::string> statuses_;
    std::deque<Answer> answers_;
    bool visible_ = false;
    bool busy_ = false;
    int escapeAfter_ = -1;  // -1: never
    bool escape_ = false;
    int newProjects_ = 0;
    std::deque<PickEvent> picks_;
    std::deque<SnapDialogChoice> snapChoices_;
    std::deque<GroupChoice> groupChoices_;
    std::vector<GroupChoiceRequest> groupRequests_;
    std::deque<std::string> numberTexts_;
    std::vector<NumberQuestion> numberQuestions_;
    std::vector<std::string> refusedNumbers_;
    std::function<void()> pickHook_;
    int picksWaited_ = 0;
    bool lastReportMoves_ = false;
    bool cancelled_ = false;
    DrawingCursor cursor_ = DrawingCursor::Arrow;
};

}  // namespace kiv

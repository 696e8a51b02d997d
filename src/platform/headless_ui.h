#pragma once
// The Ui of tests and tools: records what was shown and answers from a script.

#include <deque>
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

    // The script: answers to later questions, and an Esc after so many polls.
    void queueAnswer(Answer answer) { answers_.push_back(answer); }
    void pressEscapeAfterPolls(int polls) { escapeAfter_ = polls; }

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
};

}  // namespace kiv

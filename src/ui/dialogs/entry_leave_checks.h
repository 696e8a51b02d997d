#pragma once
// The check of an edit's entry each time the keyboard leaves the edit for
// another control of its window, and on Enter. An edit's "editing finished"
// comes on leaving only when the text changed since it last came: a refused
// entry left again unchanged would pass unchecked.

#include <QObject>
#include <functional>
#include <utility>
#include <vector>

class QLineEdit;
class QWidget;

namespace kiv {

class EntryLeaveChecks : public QObject {
public:
    explicit EntryLeaveChecks(QWidget* window);

    // check says whether the entry stands; a refused one has shown why, and
    // the edit gets the keyboard back.
    void watch(QLineEdit* edit, std::function<bool()> check);
    // The keyboard goes back to the edit once the current event is done.
    void giveBack(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void left(QLineEdit* edit);

    QWidget* window_;
    std::vector<std::pair<QLineEdit*, std::function<bool()>>> checks_;
    const QLineEdit* returning_ = nullptr;
};

}  // namespace kiv

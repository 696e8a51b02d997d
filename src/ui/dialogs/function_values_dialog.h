#pragma once
// The function values window: the variable and the formula, the interval and
// the step count, and three lists with the table, the zeros and the extrema.
// It stays open while the user works in the drawing and writes no lines.

#include <QDialog>
#include <cstdint>
#include <functional>

#include "dialogs/function_values.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kiv {

class FunctionValuesDialog : public QDialog {
    Q_OBJECT
public:
    explicit FunctionValuesDialog(QWidget* parent);

    void applyLanguage(int32_t language);
    void prepareToShow();

    void tabulate();
    void findZeros();
    void findExtrema();

    // Runs a search that may rebuild the model as a command; by default at once.
    std::function<void(std::function<void()>)> runCommand = [](std::function<void()> command) { command(); };

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QLineEdit* addEdit(const char* name, const char* text);
    QPlainTextEdit* addList(const char* name);
    QPushButton* addButton(const char* name);
    QLineEdit* addCount(const char* name);

    FunctionEntries entries() const;
    void takeBack(const FunctionEntries& e);
    DialogFrame frameOnScreen() const;
    void variableChanged();
    void clearResults();
    // Fills the list and, for the searches, the count and its word; a refusal
    // beeps when asked and focuses its field.
    bool showOutcome(const FunctionOutcome& outcome, QPlainTextEdit* list);
    void showCount(const FunctionOutcome& outcome, QLineEdit* count, QLabel* word);

    QLineEdit* variable_ = nullptr;
    QLineEdit* formula_ = nullptr;
    QLineEdit* start_ = nullptr;
    QLineEdit* end_ = nullptr;
    QLineEdit* steps_ = nullptr;
    QLabel* startLabel_ = nullptr;
    QLabel* endLabel_ = nullptr;
    QLabel* stepsLabel_ = nullptr;
    QPlainTextEdit* table_ = nullptr;
    QPlainTextEdit* zeros_ = nullptr;
    QPlainTextEdit* extrema_ = nullptr;
    QLineEdit* zeroCount_ = nullptr;
    QLineEdit* extremumCount_ = nullptr;
    QLabel* zeroWord_ = nullptr;
    QLabel* extremumWord_ = nullptr;
    QPushButton* tableButton_ = nullptr;
    QPushButton* zerosButton_ = nullptr;
    QPushButton* extremaButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace kiv

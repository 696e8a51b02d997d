/*
 * Shows a function of one variable as a table, its zeros and its extrema in a window that does not
 * block the program. Each command copies the edits into a FunctionEntries, passes it to the
 * calculation, writes the interval and step texts back and then fills its list or focuses the edit
 * at fault. The two searches also show a count with a matching word. Changing the variable or the
 * formula clears the results; changing the interval or the steps does not.
 */
#include "ui/dialogs/function_values_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "core/model_state.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "platform/message_window.h"
#include "ui/dialogs/window_text.h"

namespace kiv {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

constexpr int ListWidth = 170;
constexpr int ListHeight = 220;

}  // namespace

FunctionValuesDialog::FunctionValuesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FNullst"));
    setModal(false);
    // A default-constructed FunctionEntries supplies the texts the edits start with.
    const FunctionEntries design;
    auto* layout = new QVBoxLayout(this);
    // The window keeps to its layout's size hint: the user cannot resize it, and it adapts when
    // the counts appear or captions change length.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* function = new QHBoxLayout;
    variable_ = addEdit("vn", design.variable.c_str());
    variable_->setMaximumWidth(60);
    formula_ = addEdit("fx", design.formula.c_str());
    function->addWidget(new QLabel(QStringLiteral("f("), this));
    function->addWidget(variable_);
    function->addWidget(new QLabel(QStringLiteral(") ="), this));
    function->addWidget(formula_, 1);
    layout->addLayout(function);

    auto* range = new QHBoxLayout;
    start_ = addEdit("xa", design.start.c_str());
    end_ = addEdit("xe", design.end.c_str());
    steps_ = addEdit("xs", design.steps.c_str());
    startLabel_ = new QLabel(this);
    endLabel_ = new QLabel(this);
    stepsLabel_ = new QLabel(this);
    // As buddy of its edit, a label passes the focus on when its shortcut key is pressed.
    for (auto [label, edit] : {std::pair{startLabel_, start_}, {endLabel_, end_}, {stepsLabel_, steps_}}) {
        label->setBuddy(edit);
        range->addWidget(label);
        range->addWidget(edit);
    }
    layout->addLayout(range);

    auto* results = new QGridLayout;
    tableButton_ = addButton("BOKt");
    zerosButton_ = addButton("BOK");
    extremaButton_ = addButton("Bex");
    table_ = addList("PIt");
    zeros_ = addList("PIn");
    extrema_ = addList("PIe");
    zeroCount_ = addCount("nL");
    extremumCount_ = addCount("nM");
    zeroWord_ = new QLabel(this);
    zeroWord_->setObjectName(QStringLiteral("Label5"));
    extremumWord_ = new QLabel(this);
    extremumWord_->setObjectName(QStringLiteral("Label3"));
    MarkWithoutOwnText(*zeroWord_);  // the word follows the count
    MarkWithoutOwnText(*extremumWord_);
    results->addWidget(tableButton_, 0, 0);
    results->addWidget(zerosButton_, 0, 1);
    results->addWidget(extremaButton_, 0, 2);
    results->addWidget(table_, 1, 0);
    results->addWidget(zeros_, 1, 1);
    results->addWidget(extrema_, 1, 2);
    // The searches stand in grid columns 1 and 2, so their count and word go into row 2 below the
    // same list. The table in column 0 has no count.
    for (auto [column, count, word] : {std::tuple{1, zeroCount_, zeroWord_}, {2, extremumCount_, extremumWord_}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(count);
        row->addWidget(word, 1);
        results->addLayout(row, 2, column);
    }
    layout->addLayout(results);

    closeButton_ = addButton("Baus");
    layout->addWidget(closeButton_, 0, Qt::AlignRight);

    // Connected after the edits have their texts and the lists exist: both slots end in
    // clearResults, which uses the lists, counts and words.
    connect(variable_, &QLineEdit::textChanged, this, &FunctionValuesDialog::variableChanged);
    connect(formula_, &QLineEdit::textChanged, this, &FunctionValuesDialog::clearResults);
    connect(tableButton_, &QPushButton::clicked, this, &FunctionValuesDialog::tabulate);
    // The lambda looks up runCommand at the click, so a runner assigned after construction is
    // still used. The table is not routed through it and runs directly.
    connect(zerosButton_, &QPushButton::clicked, this, [this] { runCommand([this] { findZeros(); }); });
    connect(extremaButton_, &QPushButton::clicked, this, [this] { runCommand([this] { findExtrema(); }); });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
    // Runs before applyLanguage, which takes an empty count as the sign that there is no word to
    // translate.
    clearResults();
    applyLanguage(prefs().CurrentLanguage);
}

QLineEdit* FunctionValuesDialog::addEdit(const char* name, const char* text) {
    auto* edit = new QLineEdit(QString::fromUtf8(text), this);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QPlainTextEdit* FunctionValuesDialog::addList(const char* name) {
    auto* list = new QPlainTextEdit(this);
    list->setObjectName(QString::fromLatin1(name));
    list->setFixedSize(ListWidth, ListHeight);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setReadOnly(true);  // results, to copy from
    return list;
}

QPushButton* FunctionValuesDialog::addButton(const char* name) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);  // Enter in an edit leaves the results alone
    return button;
}

QLineEdit* FunctionValuesDialog::addCount(const char* name) {
    auto* count = new QLineEdit(this);
    count->setObjectName(QString::fromLatin1(name));
    count->setReadOnly(true);
    count->setMaximumWidth(40);
    return count;
}

// Can run while results are on show: the lists stay as they are, and only captions and count words
// change.
void FunctionValuesDialog::applyLanguage(int32_t language) {
    const FunctionValuesTexts& t = FunctionValuesCaptions();
    setWindowTitle(Text(t.window.in(language)));
    startLabel_->setText(Text(t.start.in(language)));
    endLabel_->setText(Text(t.end.in(language)));
    stepsLabel_->setText(Text(t.steps.in(language)));
    tableButton_->setText(Text(t.table.in(language)));
    extremaButton_->setText(Text(t.extrema.in(language)));
    closeButton_->setText(Text(t.close.in(language)));
    variable_->setToolTip(Text(t.variableHint.in(language)));
    // This caption depends on the variable's name, so it is built from the edit and not taken from
    // the fixed texts.
    zerosButton_->setText(Text(ZerosButtonCaption(variable_->text().toStdString())));
    // The word is chosen again from the number on show, so a count of "1" gets the word for 1 in
    // the new language. An empty count means no search result, and its word stays empty.
    if (!zeroCount_->text().isEmpty()) zeroWord_->setText(Text(SolutionWord(zeroCount_->text().toInt())));
    if (!extremumCount_->text().isEmpty())
        extremumWord_->setText(Text(SolutionWord(extremumCount_->text().toInt())));
}

void FunctionValuesDialog::prepareToShow() {
    applyLanguage(prefs().CurrentLanguage);
    // Lays the window out at once rather than at the next layout event, so its size already fits
    // the new captions when it appears.
    layout()->activate();
}

void FunctionValuesDialog::showEvent(QShowEvent* event) {
    prepareToShow();
    QDialog::showEvent(event);
    formula_->setFocus();
}

// Closing by the button or by Esc comes through here. The message window goes first, and the
// redraw follows once the dialog is closed.
void FunctionValuesDialog::done(int result) {
    HideMessageWindow();
    QDialog::done(result);
    // A redraw removes what was marked while the dialog was open.
    if (model().ObjectListHead) RegenerateScene(nullptr);
}

// The order follows the members of FunctionEntries, since they are filled by position: variable,
// formula, start, end, steps.
FunctionEntries FunctionValuesDialog::entries() const {
    return {variable_->text().toStdString(), formula_->text().toStdString(), start_->text().toStdString(),
            end_->text().toStdString(), steps_->text().toStdString()};
}

// Variable and formula are left out on purpose of order: their textChanged signals lead to
// clearResults, while these three edits are not connected to it.
void FunctionValuesDialog::takeBack(const FunctionEntries& e) {
    start_->setText(Text(e.start));
    end_->setText(Text(e.end));
    steps_->setText(Text(e.steps));
}

// Measured with the title bar and borders, in screen coordinates for a top-level window.
DialogFrame FunctionValuesDialog::frameOnScreen() const {
    const QRect f = frameGeometry();
    return {f.left(), f.top(), f.width()};
}

// Empties the count edits as well as hiding them, because applyLanguage tests their text, not
// their visibility.
void FunctionValuesDialog::clearResults() {
    for (QPlainTextEdit* list : {table_, zeros_, extrema_}) list->clear();
    zeroCount_->clear();
    extremumCount_->clear();
    zeroCount_->setVisible(false);
    extremumCount_->setVisible(false);
    zeroWord_->clear();
    extremumWord_->clear();
}

// Runs at each change of the text, including the first typed character. Results go before the name
// is checked, so they never stay beside another variable.
void FunctionValuesDialog::variableChanged() {
    const std::string name = variable_->text().toStdString();
    clearResults();
    // Only an accepted name changes the caption of the zeros button here. A refused name stays in
    // the edit, whereas a bad one is cleared, which enters this method a second time through
    // textChanged.
    switch (CheckFunctionVariable(name, frameOnScreen())) {
    case VariableVerdict::Empty: break;
    case VariableVerdict::BadName:
        QApplication::beep();
        variable_->clear();  // checked again, empty
        break;
    case VariableVerdict::Refused: QApplication::beep(); break;
    case VariableVerdict::Accepted: zerosButton_->setText(Text(ZerosButtonCaption(name))); break;
    }
}

// Returns true when the list was filled. A refusal leaves the list as it was, so earlier results
// can remain visible next to the focused edit.
bool FunctionValuesDialog::showOutcome(const FunctionOutcome& outcome, QPlainTextEdit* list) {
    if (!outcome.ok) {
        if (outcome.beep) QApplication::beep();
        // outcome.focus is the index, so this order must match its enum: 0 focuses nothing, 1 the
        // variable, 2 the formula, then start, end and steps. A new value there needs an entry
        // here.
        QLineEdit* edits[] = {nullptr, variable_, formula_, start_, end_, steps_};
        if (QLineEdit* edit = edits[static_cast<int>(outcome.focus)]) {
            edit->setFocus();
            edit->selectAll();
        }
        return false;
    }
    QStringList lines;
    for (const std::string& line : outcome.lines) lines << Text(line);
    list->setPlainText(lines.join(QLatin1Char('\n')));
    return true;
}

// Takes the number from outcome.count rather than from the lines in the list, and makes the edit
// visible again after clearResults hid it.
void FunctionValuesDialog::showCount(const FunctionOutcome& outcome, QLineEdit* count, QLabel* word) {
    count->setText(QString::number(outcome.count));
    count->setVisible(true);
    word->setText(Text(SolutionWord(outcome.count)));
}

void FunctionValuesDialog::tabulate() {
    FunctionEntries e = entries();
    const FunctionOutcome outcome = TabulateFunction(e, frameOnScreen());
    // Written back before the outcome is shown, so a refusal selects the text as the calculation
    // left it.
    takeBack(e);
    showOutcome(outcome, table_);
}

void FunctionValuesDialog::findZeros() {
    FunctionEntries e = entries();
    const FunctionOutcome outcome = FindFunctionZeros(e, frameOnScreen());
    takeBack(e);
    // The count changes only if the list was filled, so the two belong to the same search.
    if (showOutcome(outcome, zeros_)) showCount(outcome, zeroCount_, zeroWord_);
}

// Follows the same path as findZeros, with its own list, count and word, so the results of both
// searches can stand side by side.
void FunctionValuesDialog::findExtrema() {
    FunctionEntries e = entries();
    const FunctionOutcome outcome = FindFunctionExtrema(e, frameOnScreen());
    takeBack(e);
    if (showOutcome(outcome, extrema_)) showCount(outcome, extremumCount_, extremumWord_);
}

}  // namespace kiv

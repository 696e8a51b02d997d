/*
 * Edits the variable definitions as text and hands them to the parser, after which the variable
 * list decides whether the animation controls show. Check, redraw and animate first copy the memo
 * into the shared definition state, so they work on what is on screen. A redraw then reruns the
 * protocol between setting and resetting a few shared flags. An animation hides the window, keeps
 * the projection and lets a timer ask for one frame at a time; whether the frames run out or Esc
 * stops them, animationEnded() undoes that preparation.
 */
#include "ui/dialogs/variables_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/variables.h"
#include "dialogs/protocol_text_run.h"
#include "display/regenerate.h"
#include "display/variable_views.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/view_services.h"
#include "protocol/protocol_append.h"
#include "protocol/variable_definitions.h"
#include "ui/dialogs/window_text.h"

namespace kiv {

namespace {

constexpr Texts Caption{"Variables, Definitions", "Variablen Definitionen"};
constexpr Texts CheckButton{"&Check", "&Prüfen"};
constexpr Texts RedrawButton{"&Redraw", "&Neuzeichnen"};
constexpr Texts ClearButton{"&Delete", "&Löschen"};
constexpr Texts CloseButton{"&close", "&schließen"};
constexpr Texts InfoButton{"&Info", "&Info"};
constexpr Texts AnimateButton{"&Animate", "&Animieren"};
constexpr Texts KeepScaleBox{"&keep scale", "&Maßstab beibehalten"};
constexpr Texts ReturnBox{"&back to the start position", "&zurück zur Ausgangsposition"};
constexpr Texts RepeatBox{"&repeat automatically", "automatisch &wiederholen"};
constexpr Texts FunctionsLabel{"math. &functions", "math. &Funktionen"};
constexpr Texts CommentNote{"A comment line begins with  '  ", "Eine Kommentarzeile beginnt mit  '  "};
constexpr int ClearQuestion = 34;
constexpr int DefinitionSyntax = 218;
constexpr int CentredOnMainWindow = 0;
constexpr int MessageTop = 100;

const char* const Functions[] = {"SIN(  )", "ASIN( )", "COS(  )", "ACOS( )", "TAN(  )", "ATN(  )",
                                 "EXP(  )", "LN(  )", "LG(  )", "SQR(  )", "SQRT(  )", "ABS( )",
                                 "SINH( )", "ASINH( )", "COSH( )", "ACOSH( )", "TANH( )", "ATANH( )",
                                 "RAD( )", "DEG( )", "RND( )", "SGN( )", "IF(  <=   :    :   )",
                                 "NLS(   :   :   )"};

// Splitting an empty text would give one empty line, so an empty memo is answered with no lines at
// all. A line break at the end still yields a last, empty line.
StringList MemoLines(const QPlainTextEdit* memo) {
    StringList lines;
    const QString all = memo->toPlainText();
    if (all.isEmpty()) return lines;
    for (const QString& line : all.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
    return lines;
}

}  // namespace

// The hooks look up rerun at each call, so replacing it after construction also changes what the
// animation runs. An empty rerun counts as a success.
VariablesWindow::VariablesWindow(QWidget* parent)
    : QDialog(parent),
      animation_(AnimationHooks{[this] { return rerun ? rerun() : true; }, [this] { return readViewWindow(); }}) {
    setObjectName(QStringLiteral("TFvaria"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    rerun = [] { return RerunWholeProtocol(); };
    auto* layout = new QVBoxLayout(this);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("VARIA"));
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(memo_, 1);
    commentNote_ = new QLabel(this);
    layout->addWidget(commentNote_);
    auto* functionsRow = new QHBoxLayout;
    functionsLabel_ = new QLabel(this);
    functions_ = new QComboBox(this);
    functions_->setObjectName(QStringLiteral("FU"));
    for (const char* function : Functions) functions_->addItem(QString::fromLatin1(function));
    functionsLabel_->setBuddy(functions_);
    functionsRow->addWidget(functionsLabel_);
    functionsRow->addWidget(functions_, 1);
    layout->addLayout(functionsRow);
    auto* buttons = new QGridLayout;
    check_ = addButton("Bprue");
    redraw_ = addButton("BNEUZ");
    clear_ = addButton("Bloe");
    close_ = addButton("BOK");
    info_ = addButton("BInfo");
    animate_ = addButton("Banim");
    // addButton() turns autoDefault off, so a button that gets the focus does not take the default
    // role from this one.
    close_->setDefault(true);
    int column = 0;
    for (QPushButton* button : {check_, redraw_, clear_, info_, close_}) buttons->addWidget(button, 0, column++);
    layout->addLayout(buttons);
    keepScale_ = addCheckBox("CHmas", true);
    layout->addWidget(animate_);
    returnToStart_ = addCheckBox("CHZU", true);
    repeat_ = addCheckBox("CHauto", false);
    speed_ = new QScrollBar(Qt::Horizontal, this);
    speed_->setObjectName(QStringLiteral("SBsek"));
    speed_->setRange(1, 101);
    speed_->setPageStep(5);
    speedLabel_ = new QLabel(this);
    speedLabel_->setObjectName(QStringLiteral("Lsek"));
    for (QWidget* w : std::initializer_list<QWidget*>{keepScale_, returnToStart_, repeat_, speed_, speedLabel_})
        layout->addWidget(w);
    timer_ = new QTimer(this);
    // Single shot, because nextFrame() starts the timer again itself once a frame is done; a slow
    // frame therefore delays the next one instead of piling up timeouts.
    timer_->setSingleShot(true);

    // Fires on program changes of the text too, so filling or clearing the memo also withdraws the
    // checked state.
    connect(memo_, &QPlainTextEdit::textChanged, this, [] { variableDefinitions().VariablesChecked = 0; });
    connect(check_, &QPushButton::clicked, this, [this] { checkDefinitions(); });
    connect(redraw_, &QPushButton::clicked, this, [this] { redrawWithVariables(); });
    connect(clear_, &QPushButton::clicked, this, [this] { clearDefinitions(); });
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    connect(info_, &QPushButton::clicked, this, [this] { showInfo(); });
    connect(animate_, &QPushButton::clicked, this, [this] { animate(); });
    // Connected after the box got its initial tick, so building the window does not yet switch the
    // scale keeping on.
    connect(keepScale_, &QCheckBox::toggled, this, [](bool on) { viewServices().keepAnimationScale(on); });
    connect(speed_, &QScrollBar::valueChanged, this, [this] { showSpeed(); });
    connect(timer_, &QTimer::timeout, this, [this] { nextFrame(); });
    connect(functions_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        QTextCursor cursor = memo_->textCursor();
        const QString inserted = functions_->itemText(index);
        cursor.insertText(inserted);
        // The caret goes inside the parentheses.
        cursor.setPosition(cursor.position() - 2);
        memo_->setTextCursor(cursor);
        memo_->setFocus();
    });
    applyLanguage(prefs().CurrentLanguage);
    resize(420, 420);
}

QPushButton* VariablesWindow::addButton(const char* name) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QCheckBox* VariablesWindow::addCheckBox(const char* name, bool checked) {
    auto* box = new QCheckBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

void VariablesWindow::applyLanguage(int32_t language) {
    setWindowTitle(Caption.in(language));
    check_->setText(CheckButton.in(language));
    redraw_->setText(RedrawButton.in(language));
    clear_->setText(ClearButton.in(language));
    close_->setText(CloseButton.in(language));
    info_->setText(InfoButton.in(language));
    animate_->setText(AnimateButton.in(language));
    keepScale_->setText(KeepScaleBox.in(language));
    returnToStart_->setText(ReturnBox.in(language));
    repeat_->setText(RepeatBox.in(language));
    functionsLabel_->setText(FunctionsLabel.in(language));
    commentNote_->setText(CommentNote.in(language));
    showSpeed();
}

// The counterpart of takeMemo(): brings the stored lines into the memo. Text typed since the last
// takeMemo() is lost.
void VariablesWindow::prepareToShow() {
    QStringList lines;
    for (const std::string& line : variableDefinitions().DefinitionLines) lines << QString::fromStdString(line);
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
}

// Runs as well when the window comes back after an animation, so the definitions count as
// unchecked then too.
void VariablesWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    showAnimationControls();
    variableDefinitions().VariablesMessageShown = 0;
    variableDefinitions().VariablesChecked = 0;
}

void VariablesWindow::closeEvent(QCloseEvent* event) {
    // Has to come before the redraw: ending the animation restores the kept projection, and the
    // redraw would have overwritten it with its own.
    if (animating()) stopAnimation();
    HideMessageWindow();
    model().ErrorText.clear();
    // The result is not used, so the window closes even when the definitions do not parse.
    redrawWithVariables();
    // The redraw makes the same call but returns before it on a parse error or without a protocol,
    // so the scale is released here in any case.
    viewServices().keepAnimationScale(false);
    QDialog::closeEvent(event);
}

void VariablesWindow::takeMemo() { variableDefinitions().DefinitionLines = MemoLines(memo_); }

void VariablesWindow::showAnimationControls() {
    // Reads the list as the last parse left it, so the controls follow the memo only after the
    // lines were parsed.
    const bool range = HasRangeVariable(variables().UserVariableList);
    for (QWidget* w : std::initializer_list<QWidget*>{animate_, keepScale_, returnToStart_, repeat_, speed_, speedLabel_})
        w->setVisible(range);
    showSpeed();
}

void VariablesWindow::showSpeed() {
    const int position = speed_->value();
    const bool english = prefs().CurrentLanguage == 0;
    if (position <= 1) {
        speedLabel_->setText(QString::fromUtf8(english ? "as quick as possible" : "so schnell es geht"));
        return;
    }
    // Position 1 means no pause, and each further step adds a tenth of a second: position 11 gives
    // 1.0 and the right end, 101, gives 10.0.
    const QString seconds = QString::fromStdString(FormatNumber(1, (position - 1) * 0.1L));
    speedLabel_->setText(english ? QStringLiteral("in rhythm of ") + seconds + QStringLiteral(" seconds")
                                 : QStringLiteral("alle ") + seconds + QStringLiteral(" Sekunden"));
}

void VariablesWindow::showBeside(const std::string& text) {
    // Ten pixels right of the frame; a frame reaching above the screen, say with top -8, gives 1
    // as the upper edge.
    ShowMessageNear(text, frameGeometry().right() + 10, std::max(1, frameGeometry().top()));
}

// Parses without redrawing. The outcome goes into VariablesChecked, which the next edit of the
// memo sets back to 0.
bool VariablesWindow::checkDefinitions() {
    VariableDefinitionState& d = variableDefinitions();
    takeMemo();
    const bool ok = ParseVariableDefinitions();
    d.VariablesMessageShown = 1;
    if (!ok) {
        showBeside(model().ErrorText);
        d.VariablesChecked = 0;
    } else {
        // The list holds the built-in variables too, so the message appears only when it is longer
        // than their number, that is, when the user defined some.
        if (static_cast<int32_t>(variables().UserVariableList.size()) > model().BuiltinVariableCount)
            showBeside(VariablesOkText());
        showAnimationControls();
        // isVisible() is true only if the list has a range variable and the window itself is open;
        // a check made while it is hidden leaves the resume value alone.
        if (animate_->isVisible()) d.AnimationResumeValue = d.AnimationStartValue;
        d.VariablesChecked = 1;
    }
    // Cleared only after showBeside() has used it.
    model().ErrorText.clear();
    memo_->setFocus();
    return ok;
}

// Parses the memo and reruns the protocol with the new values. False means a parse error, a
// refused view window or a failed rerun; without a protocol there is nothing to draw and the
// answer is true.
bool VariablesWindow::redrawWithVariables() {
    VariableDefinitionState& d = variableDefinitions();
    ModelState& m = model();
    HideMessageWindow();
    takeMemo();
    if (!ParseVariableDefinitions()) {
        showBeside(m.ErrorText);
        return false;
    }
    if (!m.ProtocolHead) return true;
    ActivateAllProtocolLines();
    d.VariablesChecked = 1;
    showAnimationControls();
    if (animate_->isVisible()) d.AnimationResumeValue = d.AnimationStartValue;
    // Must come before the view window is read, as the refusal branch below goes back to this
    // projection.
    KeepProjection();
    // This flag and UndoSnapshotPending stay set while the protocol runs. Both ways out below
    // reset them, and any new return in between has to do the same.
    d.VariablesRedrawRunning = 1;
    m.AnimationRunning = 0;
    viewServices().keepAnimationScale(false);
    m.UndoSnapshotPending = 1;
    // A view window refusing its fields leaves the picture as it was.
    if (!readViewWindow()) {
        RestoreKeptProjection();
        RegenerateScene(nullptr);
        m.UndoSnapshotPending = 0;
        d.VariablesRedrawRunning = 0;
        return false;
    }
    m.LastKey = 0;
    const bool ran = rerun ? rerun() : true;
    // Errors of the rerun are wiped here, so a caller learns of them only through the return
    // value.
    m.ErrorText.clear();
    m.ErrorCode = 0;
    m.UndoSnapshotPending = 0;
    d.VariablesRedrawRunning = 0;
    displayServices().updateMenuState();
    return ran;
}

void VariablesWindow::clearDefinitions() {
    std::string question = MessageText(ClearQuestion);
    // Keeps the question from being blank when the catalogue has no text for it.
    if (question.empty()) question = "??";
    if (ConfirmYesNo(question) != ConfirmYes) return;
    ResetVariablesAndViews();
    // Unticking a ticked box fires its toggled handler, which also ends the scale keeping in the
    // view services.
    keepScale_->setChecked(false);
    memo_->clear();
    showAnimationControls();
}

void VariablesWindow::showInfo() {
    variableDefinitions().VariablesMessageShown = 1;
    showBeside(MessageText(DefinitionSyntax));
}

// Prepares the animation and returns before the first frame is drawn; the frames follow from the
// timer.
bool VariablesWindow::animate() {
    if (animating()) return false;
    takeMemo();
    AnimationOptions options;
    options.keepScale = keepScale_->isChecked();
    options.returnToStart = returnToStart_->isChecked();
    options.repeat = repeat_->isChecked();
    options.speed = speed_->value();
    const AnimationStart started = animation_.start(options);
    // Done whether or not the start succeeded, so the controls fit the variable list even after an
    // error.
    showAnimationControls();
    if (started == AnimationStart::DefinitionError) showBeside(model().ErrorText);
    if (started != AnimationStart::Started) return false;
    // The first frame runs the whole protocol, faded objects included.
    ActivateAllProtocolLines();
    KeepProjection();
    // Noted before hide(), since afterwards the window would always count as closed.
    shownBeforeAnimation_ = isVisible();
    hide();
    qApp->installEventFilter(this);
    // A zero delay lets the event loop run first, so the hiding can take effect before the first
    // frame.
    timer_->start(0);
    return true;
}

void VariablesWindow::nextFrame() {
    // Guards against a timeout arriving after the animation was stopped.
    if (!animation_.running()) return;
    // True asks for another frame after the animation's own delay; false means the last one is
    // done and the window state is put back.
    if (animation_.nextFrame()) timer_->start(animation_.millisecondsBeforeNextFrame());
    else animationEnded();
}

void VariablesWindow::stopAnimation() {
    timer_->stop();
    // Without this test a second stop would restore the projection and show the window again with
    // no animation to end.
    if (!animation_.running()) return;
    animation_.stop();
    animationEnded();
}

// Used by the redraw and, as a hook, by the animation, so a refusal is reported beside the window
// in both cases.
bool VariablesWindow::readViewWindow() {
    if (ReadViewWindowInUse()) return true;
    showBeside(model().ErrorText);
    return false;
}

// Undoes what animate() set up: event filter, kept projection and hidden window. A step added
// there needs its reverse here.
void VariablesWindow::animationEnded() {
    timer_->stop();
    qApp->removeEventFilter(this);
    RestoreKeptProjection();
    if (shownBeforeAnimation_) show();
    displayServices().updateMenuState();
}

// Esc reaches whichever window has the focus while the animation runs.
bool VariablesWindow::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the events of the whole application, so the type must be tested before the
    // cast to a key event.
    if (animating() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        stopAnimation();
        // Swallows the key, so that Esc does not also close or cancel something in the window that
        // has the focus.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kiv

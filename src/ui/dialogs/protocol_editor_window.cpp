/*
 * Edits the protocol as plain text and runs it back into the model. showProtocol() copies the
 * model's lines into the memo, check() tests the text and may replace it with completed lines, and
 * execute() runs it and reloads the memo on success. The lists above the memo insert templates at
 * the caret, and a click in the memo highlights the object of its line. ProtocolEditorModified
 * marks a text that was typed but not yet run; typing also greys the execute item until a check or
 * a reload enables it.
 */
#include "ui/dialogs/protocol_editor_window.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include "commands/group_list_box.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "dialogs/editor_templates.h"
#include "dialogs/protocol_text_run.h"
#include "display/regenerate.h"
#include "platform/display_services.h"
#include "platform/failure_window.h"
#include "platform/message_window.h"
#include "protocol/project_files.h"
#include "ui/dialogs/colour_window.h"
#include "ui/dialogs/window_text.h"

namespace kiv {

namespace {

constexpr Texts WindowCaption{"Protocol editor", "Protokoll Editor"};
constexpr Texts FileMenu{"&File", "&Datei"};
constexpr Texts EditMenu{"&Edit", "&Bearbeiten"};
constexpr Texts CloseItem{"&Close", "&Schließen"};
constexpr Texts NewItem{"&New", "&Neu"};
constexpr Texts SaveItem{"S&ave ...", "S&peichern ..."};
constexpr Texts OpenItem{"&Open ...", "&Öffnen ..."};
constexpr Texts ObjectsLabel{"objects", "Objekte"};
constexpr Texts ColoursLabel{"colours", "Farben"};
constexpr Texts WidthsLabel{"line widths", "Linienstärken"};
constexpr Texts GroupsLabel{"groups", "Gruppen"};
constexpr Texts DropTextQuestion{"The text was changed and not run.\nDiscard it?",
                                 "Der Text wurde geändert und nicht ausgeführt.\nVerwerfen?"};
constexpr const char* ColourChoiceCancelled = "schwarz";
constexpr int SwatchWidth = 34;
constexpr Texts CheckItem{"&Check", "&Prüfen"};
constexpr Texts ExecuteItem{"&Execute", "&Ausführen"};
constexpr Texts CheckExecuteItem{"Ch&eck and execute", "Pr&üfen u. Ausführen"};
constexpr Texts RefreshItem{"&Refresh", "A&ktualisieren"};
constexpr Texts CheckRunButton{"Check, e&xecute", "Prüfen, a&usführen"};
constexpr Texts TransformsLabel{"transformations", "Transformationen"};
constexpr Texts FunctionsLabel{"math. functions", "math. Funktionen"};
constexpr Texts CommentNote{"A comment line begins with  '  ", "Eine Kommentarzeile beginnt mit  '  "};
constexpr Texts ProtocolOk{"Protocol okay!", "Protokoll okay!"};

struct Transform {
    Texts entry;
    // The argument list that follows the code directly; its blanks are left for the user to fill.
    const char* skeleton;
};

// The code to insert is cut from the entry as the part before its first space. Both languages must
// therefore begin with the same code, and the order here must be that of the list, whose index
// selects the skeleton.
const Transform Transforms[] = {
    {{"S   scale", "S   Skalieren"}, "(   ,   ,   )"},
    {{"Sz  scale only points in height z", "Sz  Skalieren in Höhe z"}, "(   ,   ,   )"},
    {{"T   translation", "T   Verschieben(Translation)"}, "(   ,   ,   )"},
    {{"Sxy shear relative to [xy]-plane", "Sxy Scherung Fixebene [xy]-Ebene"}, "(   ,   ,   )"},
    {{"Syz shear relative to [yz]-plane", "Syz Scherung Fixebene [yz]-Ebene"}, "(   ,   ,   )"},
    {{"Sxz shear relative to [zx]-plane", "Sxz Scherung Fixebene [zx]-Ebene"}, "(   ,   ,   )"},
    {{"D   rotation about x,y,z-axis", "D   Drehen um x,y,z-Achse"}, "(   ,   ,   )"},
    {{"DG  rotation about a line", "DG  Drehen um Gerade"}, "(   ,   ,   ,   ,   ,   ,   )"},
    {{"SP  symmetry at a plane", "SP  Spiegeln an Ebene"}, "(   ,   ,   ,   )"},
    {{"SP  symmetry at [xy]-plane", "SP  Spiegeln an [xy]-Ebene"}, "( 0 , 0 , 1 , 0 )"},
    {{"SP  symmetry at [yz]-plane", "SP  Spiegeln an [yz]-Ebene"}, "( 1 , 0 , 0 , 0 )"},
    {{"SP  symmetry at [zx]-plane", "SP  Spiegeln an [zx]-Ebene"}, "( 0 , 1 , 0 , 0 )"},
    {{"Z  central scaling about a center point", "Z zentrische Streckung"}, "(   ,   ,   ,   )"},
    {{"M  matrix 3x3, lin.hom. transformation", "M Matrix 3x3, lin.hom. Transformation"},
     "(   ,   ,   ,   ,   ,   ,   ,   ,   )"},
};

const char* const Functions[] = {"sin(  )", "asin( )", "cos(  )", "acos( )", "tan(  )", "atn(  )",
                                 "exp(  )", "ln(  )", "lg(  )", "sqr(  )", "sqrt(  )", "abs( )",
                                 "sinh( )", "asinh( )", "cosh( )", "acosh( )", "tanh( )", "atanh( )",
                                 "rad( )", "deg( )", "rnd( )", "sgn( )", "IF(  <=   :    :   )",
                                 "NLS(   :   :   )"};

// A list entry's picture: a line of the colour and width, as the entry shows.
QIcon LineSwatch(QColor colour, int width) {
    // The pixmap is as wide as the lists' icon size, and the line keeps 4 pixels clear at both
    // ends. The rest stays transparent, so the list's background shows through.
    QPixmap pixmap(SwatchWidth, 10);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(colour, width));
    painter.drawLine(4, 5, 30, 5);
    return QIcon(pixmap);
}

// The lowest byte is red, then green, then blue: 255 gives pure red and 65280 pure green. QColor
// takes them in that order, so the bytes are taken apart one by one.
QColor WindowsColour(int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The caption stays empty here and is set by applyLanguage(), so a new item needs a line there
// too.
QAction* AddItem(QMenu* menu, const char* name) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

}  // namespace

ProtocolEditorWindow::ProtocolEditorWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFEDIT"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    // highlightLineObject() redraws through this member, so a caller can put another function in
    // its place.
    redraw = [] { RegenerateScene(nullptr); };
    auto* layout = new QVBoxLayout(this);
    // buildMenus() fetches the layout through layout(), so the layout must have been made before.
    buildMenus();
    auto* combos = new QGridLayout;
    buildLists(combos);
    transformsLabel_ = new QLabel(this);
    transforms_ = new QComboBox(this);
    transforms_->setObjectName(QStringLiteral("TR"));
    functionsLabel_ = new QLabel(this);
    functions_ = new QComboBox(this);
    functions_->setObjectName(QStringLiteral("FU"));
    // The functions read the same in both languages, so they are filled once here and not in
    // applyLanguage().
    for (const char* function : Functions) functions_->addItem(QString::fromLatin1(function));
    combos->addWidget(transformsLabel_, 2, 0, 1, 2);
    combos->addWidget(functionsLabel_, 2, 2, 1, 2);
    combos->addWidget(transforms_, 3, 0, 1, 2);
    combos->addWidget(functions_, 3, 2, 1, 2);
    layout->addLayout(combos);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("EPRODAT"));
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Mouse events of a text edit arrive at its viewport, so the filter has to sit there and not
    // on the memo itself.
    memo_->viewport()->installEventFilter(this);
    layout->addWidget(memo_, 1);
    auto* bottom = new QHBoxLayout;
    commentNote_ = new QLabel(this);
    checkAndRunButton_ = new QPushButton(this);
    checkAndRunButton_->setObjectName(QStringLiteral("BPA"));
    bottom->addWidget(commentNote_, 1);
    bottom->addWidget(checkAndRunButton_);
    layout->addLayout(bottom);

    connect(memo_, &QPlainTextEdit::textChanged, this, &ProtocolEditorWindow::memoChanged);
    connect(checkAndRunButton_, &QPushButton::clicked, this, [this] { checkAndExecute(); });
    // For the entry "S   scale" the code is "S", and the inserted text is "  S(   ,   ,   )". It
    // is left selected, so choosing another entry straight away replaces it.
    connect(transforms_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        const QString code = transforms_->itemText(index).section(QLatin1Char(' '), 0, 0);
        insertTemplate(QStringLiteral("  ") + code + QString::fromLatin1(Transforms[index].skeleton), true);
    });
    connect(functions_, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { insertTemplate(functions_->itemText(index), false); });
    // This comes last because it writes to the labels, lists and menu items made above and would
    // meet null pointers earlier.
    applyLanguage(prefs().CurrentLanguage);
    resize(560, 500);
}

void ProtocolEditorWindow::buildLists(QGridLayout* grid) {
    // Label and list are passed as references to the members, so each call both makes the widgets
    // and stores them.
    const auto add = [this, grid](QLabel*& label, QComboBox*& list, const char* name, int column) {
        label = new QLabel(this);
        list = new QComboBox(this);
        list->setObjectName(QString::fromLatin1(name));
        label->setBuddy(list);
        grid->addWidget(label, 0, column);
        grid->addWidget(list, 1, column);
    };
    add(objectsLabel_, objects_, "IK", 0);
    add(coloursLabel_, colours_, "FA", 1);
    add(widthsLabel_, widths_, "LS", 2);
    add(groupsLabel_, groups_, "LG", 3);
    for (int width = 1; width <= 5; ++width) widths_->addItem(LineSwatch(Qt::black, width), QString::number(width));
    widths_->setIconSize(QSize(SwatchWidth, 10));
    colours_->setIconSize(QSize(SwatchWidth, 10));
    // activated is sent only for a choice by the user. Filling a list or setting its index in code
    // therefore inserts nothing into the text.
    connect(objects_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        const std::string entry = objects_->itemText(index).toStdString();
        const std::string inserted = ObjectTemplate(entry, CurrentHeaderStyle());
        // An entry without a template changes nothing in the memo.
        if (!inserted.empty()) insertTemplate(Text(inserted), true);
    });
    connect(colours_, qOverload<int>(&QComboBox::activated), this, [this](int index) { insertColour(index); });
    connect(widths_, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { insertTemplate(widths_->itemText(index), true); });
    connect(groups_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        const std::string entry = groups_->itemText(index).toStdString();
        // The beep is only a warning: the group of a locked entry is inserted all the same.
        if (IsLockedGroupEntry(entry)) QApplication::beep();
        insertTemplate(Text(GroupOfEntry(entry)), true);
    });
    // The mixer is reached through this member, so a caller can supply a colour without opening
    // the window.
    chooseColour = [this] { return pickColour(); };
}

void ProtocolEditorWindow::fillGroupList() {
    groups_->clear();
    for (const std::string& entry : GroupListEntries()) groups_->addItem(Text(entry));
    // No entry is preselected, so that each group, the first one included, shows up as a fresh
    // choice.
    groups_->setCurrentIndex(-1);
}

// The mixer is placed beside the colour list; OK gives its colour as a number.
std::optional<int32_t> ProtocolEditorWindow::pickColour() {
    ColourWindow mixer(this);
    mixer.applyLanguage(prefs().CurrentLanguage);
    mixer.picker = true;
    const QRect editor = frameGeometry();
    mixer.move(editor.left() + colours_->width() + 20, editor.top() + colours_->y() + 42);
    if (mixer.exec() != QDialog::Accepted) return std::nullopt;
    return mixer.colour();
}

// A named colour is inserted by its list text, one from the mixer as a decimal number. Without a
// chosen colour, after a cancel or with no chooseColour set, the fixed word of
// ColourChoiceCancelled goes in, whatever the language.
void ProtocolEditorWindow::insertColour(int index) {
    if (index < 0) return;
    if (!IsOtherColourEntry(static_cast<size_t>(index))) {
        insertTemplate(colours_->itemText(index), true);
        return;
    }
    const std::optional<int32_t> chosen = chooseColour ? chooseColour() : std::nullopt;
    insertTemplate(Text(chosen ? IntToText(*chosen) : std::string(ColourChoiceCancelled)), true);
}

void ProtocolEditorWindow::buildMenus() {
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* file = bar->addMenu(QString());
    fileMenu_ = file->menuAction();
    new_ = AddItem(file, "Neu1");
    save_ = AddItem(file, "Speichern1");
    open_ = AddItem(file, "Importieren1");
    file->addSeparator();
    close_ = AddItem(file, "Ende1");
    QMenu* edit = bar->addMenu(QString());
    editMenu_ = edit->menuAction();
    check_ = AddItem(edit, "Prfen1");
    execute_ = AddItem(edit, "Ausfhren1");
    checkAndExecute_ = AddItem(edit, "PrfenuAusfhren1");
    checkAndExecute_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    refresh_ = AddItem(edit, "aktualisieren1");
    connect(new_, &QAction::triggered, this, [this] { newProject(); });
    connect(save_, &QAction::triggered, this, [this] { saveProject(); });
    connect(open_, &QAction::triggered, this, [this] { openProject(); });
    connect(close_, &QAction::triggered, this, &QDialog::close);
    connect(check_, &QAction::triggered, this, [this] { check(true); });
    connect(execute_, &QAction::triggered, this, [this] { execute(); });
    connect(checkAndExecute_, &QAction::triggered, this, [this] { checkAndExecute(); });
    connect(refresh_, &QAction::triggered, this, [this] { showProtocol(); });
}

// Besides the captions this refills the lists whose entries depend on the language. The memo is
// not touched, so a text being edited survives the change.
void ProtocolEditorWindow::applyLanguage(int32_t language) {
    setWindowTitle(WindowCaption.in(language));
    fileMenu_->setText(FileMenu.in(language));
    editMenu_->setText(EditMenu.in(language));
    close_->setText(CloseItem.in(language));
    new_->setText(NewItem.in(language));
    save_->setText(SaveItem.in(language));
    open_->setText(OpenItem.in(language));
    objectsLabel_->setText(ObjectsLabel.in(language));
    coloursLabel_->setText(ColoursLabel.in(language));
    widthsLabel_->setText(WidthsLabel.in(language));
    groupsLabel_->setText(GroupsLabel.in(language));
    objects_->clear();
    for (const std::string& entry : ObjectListEntries(language)) objects_->addItem(Text(entry));
    objects_->setCurrentIndex(-1);
    colours_->clear();
    const std::vector<std::string> colourNames = ColourListEntries(language);
    for (size_t i = 0; i < colourNames.size(); ++i) {
        const bool other = IsOtherColourEntry(i);
        // List entry i shows palette colour i. The entry for other colours has no value in the
        // palette and gets a white line, so the palette is not read for it.
        const QColor colour = other ? QColor(Qt::white) : WindowsColour(prefs().ColourValues[i]);
        colours_->addItem(LineSwatch(colour, 8), Text(colourNames[i]));
    }
    colours_->setCurrentIndex(-1);
    check_->setText(CheckItem.in(language));
    execute_->setText(ExecuteItem.in(language));
    checkAndExecute_->setText(CheckExecuteItem.in(language));
    refresh_->setText(RefreshItem.in(language));
    checkAndRunButton_->setText(CheckRunButton.in(language));
    transformsLabel_->setText(TransformsLabel.in(language));
    functionsLabel_->setText(FunctionsLabel.in(language));
    commentNote_->setText(CommentNote.in(language));
    // clear() loses the selection, so the index is kept and set again. An index of -1, as before
    // the first filling, becomes 0; prepareToShow() takes the selection away before the editor
    // opens.
    const int current = transforms_->currentIndex();
    transforms_->clear();
    for (const Transform& t : Transforms) transforms_->addItem(t.entry.in(language));
    transforms_->setCurrentIndex(current < 0 ? 0 : current);
}

// No list shows a chosen entry when the editor opens.
void ProtocolEditorWindow::prepareToShow() {
    for (QComboBox* list : {objects_, colours_, transforms_, functions_}) list->setCurrentIndex(-1);
    showProtocol();
}

void ProtocolEditorWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    updateMenus();
}

StringList ProtocolEditorWindow::text() const {
    StringList lines;
    const QString all = memo_->toPlainText();
    // split() turns an empty text into one empty line, so this test is needed to return no lines
    // at all.
    if (all.isEmpty()) return lines;
    for (const QString& line : all.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
    return lines;
}

// Replaces the whole memo and counts the new text as unchanged. loading_ keeps memoChanged() from
// marking it as typed; as that handler is skipped, the menus are updated here. A caller that wants
// the text marked as changed must set the flag after this call.
void ProtocolEditorWindow::setText(const StringList& lines) {
    QStringList texts;
    for (const std::string& line : lines) texts << QString::fromStdString(line);
    loading_ = true;
    memo_->setPlainText(texts.join(QLatin1Char('\n')));
    loading_ = false;
    regenerate().ProtocolEditorModified = 0;
    updateMenus();
}

bool ProtocolEditorWindow::textChanged() const { return regenerate().ProtocolEditorModified != 0; }

// An empty protocol leaves the text last typed.
void ProtocolEditorWindow::showProtocol() {
    const ModelState& m = model();
    // The groups are refreshed before the test for an empty protocol, so the list is current in
    // that case too.
    fillGroupList();
    if (!m.ProtocolHead) {
        updateMenus();
        return;
    }
    StringList lines;
    for (const Texte* line : Walk(m.ProtocolHead, m.ProtocolTail)) lines.push_back(line->line);
    setText(lines);
    // Lines taken from the model may be run without a new check.
    execute_->setEnabled(true);
}

// Check and run need some text or a protocol; refresh and save need the protocol itself. The
// execute item is only ever switched off here, when no protocol exists. Enabling it is left to
// check() and showProtocol(), so a caller that wants it enabled must do so after this call.
void ProtocolEditorWindow::updateMenus() {
    const bool p = model().ProtocolHead != nullptr;
    const bool m = !memo_->toPlainText().isEmpty();
    check_->setEnabled(m || p);
    checkAndExecute_->setEnabled(m || p);
    checkAndRunButton_->setEnabled(m || p);
    refresh_->setEnabled(p);
    save_->setEnabled(p);
    if (!p) execute_->setEnabled(false);
}

// Asks only when a typed text would be lost. An unchanged or empty memo may be dropped without a
// question.
bool ProtocolEditorWindow::mayDropText() {
    if (!textChanged() || memo_->toPlainText().isEmpty()) return true;
    return ConfirmYesNo(DropTextQuestion.in(prefs().CurrentLanguage).toStdString()) == ConfirmYes;
}

void ProtocolEditorWindow::newProject() {
    // The tests run from left to right: first the user's consent, then whether the function is
    // set, then its result. A refusal or a missing function leaves both text and project as they
    // are.
    if (!mayDropText() || !startNewProject || !startNewProject()) return;
    setText({});
    execute_->setEnabled(false);
}

void ProtocolEditorWindow::saveProject() {
    if (model().ProtocolHead && saveProjectAs) saveProjectAs();
}

// The added project's lines are shown and run with the rest as one step.
void ProtocolEditorWindow::openProject() {
    if (!mayDropText() || !addProject || !addProject()) return;
    // showProtocol() resets the flag only when it has lines to load, so it is cleared here for an
    // empty protocol as well.
    regenerate().ProtocolEditorModified = 0;
    showProtocol();
}

// A changed text must be checked before it may run.
void ProtocolEditorWindow::memoChanged() {
    // Texts set by the program pass through here too and must not count as typed.
    if (loading_) return;
    regenerate().ProtocolEditorModified = 1;
    updateMenus();
    execute_->setEnabled(false);
}

// Messages open 10 pixels to the right of the editor, so that they do not cover the text they
// speak of.
int ProtocolEditorWindow::messageLeft() const { return frameGeometry().right() + 10; }

void ProtocolEditorWindow::selectLine(int32_t lineNumber) {
    const QTextBlock block = memo_->document()->findBlockByNumber(lineNumber - 1);
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    // The caret moves to the end of the line while the anchor stays at its start, which selects
    // the line without its line break.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    memo_->setTextCursor(cursor);
    memo_->setFocus();
}

// Goes to the line as selectLine() does, then replaces the selection with a bare caret behind the
// line's first character. Typing then adds to the line instead of overwriting it.
void ProtocolEditorWindow::showObjectLine(int32_t lineNumber) {
    selectLine(lineNumber);
    const QTextBlock block = memo_->document()->findBlockByNumber(lineNumber - 1);
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::NextCharacter);
    memo_->setTextCursor(cursor);
}

// The negative top is what asks for the fixed pitch. A window at top 120 passes -120; at 0 or
// above the screen edge it passes -1, since 0 could not carry the sign. The failed line is
// selected after the message, and the editor becomes the active window again.
void ProtocolEditorWindow::showFailure(const ProtocolTextCheck& failed) {
    // Fixed pitch, so that the caret of a formula message lines up.
    ShowMessageNear(failed.message, messageLeft(), -std::max(1, frameGeometry().top()));
    selectLine(failed.failedLine);
    activateWindow();
}

bool ProtocolEditorWindow::check(bool reportSuccess) {
    const ProtocolTextCheck result = CheckProtocolText(text(), TellAtOnce);
    if (!result.ok) {
        showFailure(result);
    } else {
        if (reportSuccess) ShowMessageNear(ProtocolOk.in(prefs().CurrentLanguage).toStdString(), messageLeft(), frameGeometry().top());
        // The check may have completed headers; the text takes their full form.
        if (result.lines != text()) {
            // setText() clears the changed flag, but completing headers does not run the text. The
            // flag is therefore saved and put back, so that a typed text still counts as not run.
            const bool changed = textChanged();
            setText(result.lines);
            regenerate().ProtocolEditorModified = changed ? 1 : 0;
        }
    }
    // This has to follow setText(), whose updateMenus() greys the execute item while no protocol
    // exists.
    execute_->setEnabled(result.ok);
    return result.ok;
}

// Runs the memo's text as it stands, without checking it. On success the memo is reloaded from the
// model, so it shows the lines the protocol now holds. On failure the text stays and counts as
// changed, and a message appears if the model has an error text.
bool ProtocolEditorWindow::execute() {
    const StringList lines = text();
    const bool ran = RunProtocolText(lines);
    regenerate().ProtocolEditorModified = ran ? 0 : 1;
    if (ran) showProtocol();
    else if (!model().ErrorText.empty()) ShowMessageNear(model().ErrorText, messageLeft(), frameGeometry().top());
    refresh_->setEnabled(model().ProtocolHead != nullptr);
    return ran;
}

bool ProtocolEditorWindow::checkAndExecute() {
    // A failed check stops here and nothing is run. Its success message is suppressed, because the
    // run follows at once.
    const bool ok = check(false) && execute();
    refresh_->setEnabled(model().ProtocolHead != nullptr);
    return ok;
}

// Lets a caller put in lines and run them as if they had been typed. The flag is set after
// setText(), which clears it, so lines that fail the check stay marked as not run and are not
// dropped without a question.
bool ProtocolEditorWindow::checkAndRunText(const StringList& lines) {
    setText(lines);
    regenerate().ProtocolEditorModified = 1;
    return checkAndExecute();
}

// Replaces the selection, or inserts at the caret if there is none. With selectAll the new text
// stays selected, so the next choice from a list replaces it; otherwise the caret goes two places
// before its end. For "sin(  )", 7 characters long, that is place 5, between the two blanks.
void ProtocolEditorWindow::insertTemplate(const QString& inserted, bool selectAll) {
    QTextCursor cursor = memo_->textCursor();
    // Taken before the insertion, which moves the cursor to the end of the new text.
    const int start = cursor.selectionStart();
    cursor.insertText(inserted);
    if (selectAll) {
        cursor.setPosition(start);
        cursor.setPosition(start + static_cast<int>(inserted.size()), QTextCursor::KeepAnchor);
    } else {
        // Inside the parentheses, where the argument goes.
        cursor.setPosition(start + static_cast<int>(inserted.size()) - 2);
    }
    memo_->setTextCursor(cursor);
    memo_->setFocus();
}

void ProtocolEditorWindow::highlightLineObject() {
    ModelState& m = model();
    // Without text or without objects there is nothing to look up, and the scene is not redrawn.
    if (memo_->toPlainText().isEmpty() || !m.ObjectListHead) return;
    // This line number counts from 0, unlike the one selectLine() takes.
    const int32_t line = memo_->textCursor().blockNumber();
    Objektdaten* object = ObjectOfEditorLine(text(), line);
    // The segments marked before are released ahead of the redraw, so the new picture does not
    // show them.
    FreePointList(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    // The redraw must not reload the memo the user clicked in.
    const uint8_t changed = regenerate().ProtocolEditorModified;
    // The flag is raised only for the redraw and then gets its former value back; otherwise a mere
    // click would make the text count as changed.
    regenerate().ProtocolEditorModified = 1;
    if (redraw) redraw();
    regenerate().ProtocolEditorModified = changed;
    // The highlight follows the redraw, which would otherwise paint over it. A line that belongs
    // to no object just leaves the fresh picture.
    if (object) displayServices().highlightObject(object);
}

bool ProtocolEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    // The call is queued so that the memo handles the release first and the caret is settled when
    // its line is read. The event itself goes on to the memo unchanged.
    if (watched == memo_->viewport() && event->type() == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(this, [this] { highlightLineObject(); }, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

void ProtocolEditorWindow::keyReleaseEvent(QKeyEvent* event) {
    // While the editor's text runs, Esc is the main window's: it stops the run.
    if (event->key() == Qt::Key_Escape && RunUnderWay() && parentWidget())
        QCoreApplication::sendEvent(parentWidget(), event);
    else if (event->key() == Qt::Key_Escape) close();
    else QDialog::keyReleaseEvent(event);
}

}  // namespace kiv

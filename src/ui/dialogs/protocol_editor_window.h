#pragma once
// The protocol editor: the protocol as plain text, which the user edits, checks
// and makes the new protocol. A failed check keeps the text and puts the caret
// on the failing line; a run is one undo step. A click on a line highlights the
// object the line belongs to.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/object_text_cache.h"
#include "protocol/protocol_text_check.h"

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kiv {

class ProtocolEditorWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProtocolEditorWindow(QWidget* parent);

    void applyLanguage(int32_t language);
    void prepareToShow();

    // The memo becomes the protocol's lines when there is a protocol.
    void showProtocol();
    // The text shown and run through the check and the run, as the button does.
    bool checkAndRunText(const StringList& lines);

    bool check(bool reportSuccess);
    bool execute();
    bool checkAndExecute();

    // The line (from 1) selected so that the memo scrolls to it, then the caret
    // one character into it.
    void showObjectLine(int32_t lineNumber);

    StringList text() const;
    void setText(const StringList& lines);
    bool textChanged() const;
    QPlainTextEdit* memo() const { return memo_; }
    QAction* executeAction() const { return execute_; }
    QComboBox* objectList() const { return objects_; }
    QComboBox* colourList() const { return colours_; }
    QComboBox* widthList() const { return widths_; }
    QComboBox* groupList() const { return groups_; }

    // The File menu: a new project empties the text; the project is saved
    // under a name; a project is added and run. A changed text is given up only
    // when the user agrees, and only when the command went through.
    void newProject();
    void saveProject();
    void openProject();

    // Redraws after the highlight was cleared; by default at once.
    std::function<void()> redraw;
    // The main window's commands. True when a new project began, when a
    // project's lines were added.
    std::function<bool()> startNewProject;
    std::function<void()> saveProjectAs;
    std::function<bool()> addProject;
    // The colour mixer as a picker: the chosen colour, none when cancelled.
    std::function<std::optional<int32_t>()> chooseColour;

protected:
    void showEvent(QShowEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void updateMenus();
    void memoChanged();
    void showFailure(const ProtocolTextCheck& failed);
    void selectLine(int32_t lineNumber);
    void insertTemplate(const QString& text, bool selectAll);
    void buildLists(QGridLayout* grid);
    void fillGroupList();
    void insertColour(int index);
    std::optional<int32_t> pickColour();
    bool mayDropText();
    void highlightLineObject();
    int messageLeft() const;

    QPlainTextEdit* memo_ = nullptr;
    QComboBox* transforms_ = nullptr;
    QComboBox* functions_ = nullptr;
    QLabel* transformsLabel_ = nullptr;
    QLabel* functionsLabel_ = nullptr;
    QLabel* commentNote_ = nullptr;
    QComboBox* objects_ = nullptr;
    QComboBox* colours_ = nullptr;
    QComboBox* widths_ = nullptr;
    QComboBox* groups_ = nullptr;
    QLabel* objectsLabel_ = nullptr;
    QLabel* coloursLabel_ = nullptr;
    QLabel* widthsLabel_ = nullptr;
    QLabel* groupsLabel_ = nullptr;
    QAction* new_ = nullptr;
    QAction* save_ = nullptr;
    QAction* open_ = nullptr;
    QPushButton* checkAndRunButton_ = nullptr;
    QAction* fileMenu_ = nullptr;
    QAction* editMenu_ = nullptr;
    QAction* close_ = nullptr;
    QAction* check_ = nullptr;
    QAction* execute_ = nullptr;
    QAction* checkAndExecute_ = nullptr;
    QAction* refresh_ = nullptr;
    bool loading_ = false;
};

}  // namespace kiv

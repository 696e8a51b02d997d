#pragma once
// The main window: the menu bar, the drawing area and the status line. It
// starts the program (the start-up steps with their log, the settings file,
// the project named on the command line), switches the language, opens
// dropped project files and the help pages, and ends the program after the
// save question.

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "app/project_save_as.h"
#include "app/settings_file.h"
#include "commands/command_id.h"
#include "export/old_files_choice.h"

class QAction;
class QLabel;
class QMenu;
class QPrinter;
class QTimer;

namespace kiv {

class CommandRunner;
class ContextMenus;
class DrawingArea;
class PickSessions;
class RecentProjectsMenuItems;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // 85 % of the screen's available area, centred in it.
    void SetInitialWindowSize();

    DrawingArea* const drawingArea;
    QLabel* const statusLabel;

    // The first argument of the command line: a project file is opened at the
    // window's first activation.
    void setCommandLineArgument(const std::string& argument);

    // A menu or menu item by its command id or control name; nil when there is none.
    QMenu* menu(CommandId id) const;
    QAction* menuItem(CommandId id) const;
    QMenu* menu(const QString& name) const;
    QAction* menuItem(const QString& name) const;
    const RecentProjectsMenuItems& recentProjectItems() const { return *recentItems_; }

    // The waits of commands for picks, and the door every command starts by.
    PickSessions& pickSessions() { return *pickSessions_; }
    CommandRunner& commands() { return *commands_; }

    // Commands.
    void switchToGerman();
    void switchToEnglish();
    void showHelp();
    void chooseHelpFolder();
    void quit();
    // True when the project was saved (ProjectSaved).
    bool saveProjectAs();
    void openRecentProject(const std::string& fileName);
    // The project files among the names, opened as dropped files are.
    void openDroppedFiles(const std::vector<std::string>& fileNames);

    // The File menu's project commands (file_commands.cpp).
    void newProject();
    void openProject();
    void saveProject();

    // The view commands (view_commands.cpp): the views of the View menu and
    // the view column's buttons, the edge display, the colour swatches, the
    // axes pictures and line widths by their tags, the arrangements.
    void showPlan();
    void showFront();
    void showSide();
    void showPlanAndFront();
    void showFrontAndSide();
    void showPlanFrontAndSide();
    void showAxonometry();
    void showFrontalOblique();
    void showHorizontalOblique();
    void showCentralProjection();
    // Runs the command of the view shown, after a change of the edge display.
    void ReapplyCurrentView();
    void showWireFrame();
    void showHiddenLinesDotted();
    void removeHiddenLines();
    void toggleOutlineOnly();
    void chooseEdgeDisplay(int32_t tag);
    void setDrawingColour(int32_t tag);
    void setBackgroundColour(int32_t tag);
    void showAxes(int32_t tag);
    void hideAxes();
    void setLineWidth(int32_t tag);
    void arrangeViewsEuropean();
    void arrangeViewsEuropeanDin6();
    void arrangeViewsAmerican();

    // Every text of the main window in the language, and the status line.
    void SetGermanTexts();
    void SetEnglishTexts();

    // The empty project: no drawing, the menus that fit and its caption.
    void showNewProject();
    // Each menu item opens when its rule holds for the model and it has a command.
    void updateMenuState();
    // The item starts the command through the command runner and counts as one with a command.
    void connectCommand(QAction* action, std::function<void()> command);
    // The same by the item's id. The pop-up menus are made after the commands
    // are connected: their items take the command once the menus stand.
    void connectCommand(CommandId item, std::function<void()> command);
    // The row's item was given a command.
    bool hasCommand(CommandId item) const { return commandItems_.count(item) > 0; }

    // How the window asks for names; tests answer in their place.
    SaveFileChooser chooseSaveFile;
    OpenFileChooser chooseOpenFile;
    std::function<std::optional<std::string>(const std::string& startFolder)> chooseFolder;
    OldFilesChooser chooseOldFiles;
    // The printer set-up: true when the user confirmed the printer.
    std::function<bool(QPrinter& printer)> choosePrinter;

    // Found at start-up.
    std::string SettingsDirectory;  // empty: no settings file is read or written
    uint8_t NoPrinter = 0;
    uint8_t EnhancedMetafiles = 1;  // the metafile export always writes EMF
    int32_t ScreenPixelsPerInch = 96;
    UsageClock Usage;

    uint8_t ProgramClosing = 0;  // set once the program really ends
    uint8_t ProjectSaved = 0;

signals:
    // Esc was released in the main window: long runs and picks stop.
    void escapeReleased();
    // The empty project is on screen: what belonged to the old one goes.
    void newProjectShown();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void startUp();
    void startUpSteps();
    void applyUserFont();
    void activateFirstTime();
    void connectCommands();
    void cancelPickWhenMenusOpen();
    void connectFileCommands();
    void connectViewCommands();
    void showViewOptionTicks();
    void showEdgeDisplay(int32_t hiddenLineMode);
    void showArrangement(int32_t index);
    void redrawForNewSize();
    void applyWindowSettings(const Settings& settings);
    Settings windowSettings() const;
    void applyLanguage(int32_t language);
    void applyHints(int32_t language);
    void takeContextMenus(ContextMenus& menus);
    bool leaving();
    std::string caption() const;
    void setCaption(const std::string& text);

    std::set<CommandId> commandItems_;  // the menu items connected to a command
    std::map<CommandId, std::function<void()>> contextCommands_;  // until the pop-up menus stand
    ContextMenus* contextMenus_ = nullptr;
    std::string commandLineArgument_;
    std::unique_ptr<RecentProjectsMenuItems> recentItems_;
    QTimer* const redrawTimer_;
    std::unique_ptr<PickSessions> pickSessions_;
    CommandRunner* const commands_;
    int32_t shownLanguage_ = 1;
    bool shownOnce_ = false;
    bool askingToLeave_ = false;
};

}  // namespace kiv

// The main window's commands for the program as a whole: the language, the
// help pages, projects opened from outside the File menu, and the end.

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <array>
#include <utility>

#include "app/command_controls.h"
#include "app/command_runner.h"
#include "app/context_menus.h"
#include "app/drawing_area.h"
#include "app/edit_commands.h"
#include "app/help_pages.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/menu_enabling.h"
#include "app/pick_sessions.h"
#include "app/project_opening.h"
#include "app/qt_translations.h"
#include "app/recent_projects_menu.h"
#include "app/save_question.h"
#include "app/tool_column.h"
#include "app/view_column.h"
#include "app/window_kinds.h"
#include "commands/last_command.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "i18n/main_window_texts.h"
#include "menus/command_table.h"
#include "menus/menu_state.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "protocol/project_management.h"

namespace kiv {

namespace {

constexpr int CentredOnMainWindow = 0;
constexpr int MessageTop = 100;
// How soon a close waits again while a run of the protocol is stopping.
constexpr int CloseRetryMilliseconds = 50;
constexpr const char* GroupButton = "Stgru";
constexpr TextPair ActiveGroupHint = {"active layer: ", "aktive Gruppe: "};

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void SetWidgetText(QObject* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text);
}

// The main window's own control of the name, not a dialog's of the same name.
QObject* OwnControl(const QWidget& window, const QString& name) {
    for (QObject* control : window.findChildren<QObject*>(name)) {
        const QObject* at = control->parent();
        while (at != &window && !qobject_cast<const QDialog*>(at)) at = at->parent();
        if (at == &window) return control;
    }
    return nullptr;
}

bool IsPopupItem(CommandId item) {
    for (const CommandRow& row : PopupMenuRows())
        if (row.id == item) return true;
    return false;
}

}  // namespace

void MainWindow::connectCommands() {
    const std::array<std::pair<CommandId, void (MainWindow::*)()>, 5> commands = {{
        {CommandId::German, &MainWindow::switchToGerman},
        {CommandId::English, &MainWindow::switchToEnglish},
        {CommandId::Help, &MainWindow::showHelp},
        {CommandId::HelpFolder, &MainWindow::chooseHelpFolder},
        {CommandId::Exit, &MainWindow::quit},
    }};
    // Items whose commands this window does not run yet stay disabled.
    for (QAction* action : findChildren<QAction*>())
        if (!action->objectName().isEmpty()) action->setEnabled(false);
    for (const auto& [id, command] : commands) {
        QAction* action = menuItem(id);
        action->setEnabled(true);
        connectCommand(action, [this, command] { (this->*command)(); });
    }
    QAction* saveAs = menuItem(CommandId::SaveProjectAs);
    saveAs->setEnabled(true);
    connectCommand(saveAs, [this] { saveProjectAs(); });
    for (CommandId id : {CommandId::German, CommandId::English}) menuItem(id)->setCheckable(true);
    menuItem(CommandId::German)->setChecked(true);
    QAction* basicModule = menuItem(CommandId::BasicModule);
    basicModule->setEnabled(true);
    connectCommand(basicModule, [this] {
        SwitchOnBasicModule(this);
        redrawForNewSize();
    });
}

void MainWindow::updateMenuState() { UpdateMenuState(this, commandItems_, NoPrinter == 0); }

void MainWindow::connectCommand(QAction* action, std::function<void()> command) {
    const CommandId id = CommandOfControl(*action);
    commandItems_.insert(id);
    if (!HasEnableRule(id)) action->setEnabled(true);
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] { commands_->run(command); });
}

void MainWindow::connectCommand(CommandId item, std::function<void()> command) {
    if (!IsPopupItem(item)) {
        if (QAction* action = menuItem(item)) connectCommand(action, std::move(command));
        return;
    }
    commandItems_.insert(item);
    auto run = [this, command = std::move(command)] { commands_->run(command); };
    if (contextMenus_)
        contextMenus_->setCommand(item, std::move(run));
    else
        contextCommands_[item] = std::move(run);
}

void MainWindow::takeContextMenus(ContextMenus& menus) {
    contextMenus_ = &menus;
    for (auto& [item, command] : contextCommands_) menus.setCommand(item, std::move(command));
    contextCommands_.clear();
}

// Whoever opens a menu leaves the waiting command, as the first step of the next one.
void MainWindow::cancelPickWhenMenusOpen() {
    for (QMenu* top : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        connect(top, &QMenu::aboutToShow, this, [this] {
            if (pickSessions_->waiting() || pick().PickActive) commands_->cancelWaitingPick();
        });
}

// ----- language -----

void MainWindow::switchToGerman() {
    prefs().CurrentLanguage = 1;
    ApplyQtTranslations(1);
    if (shownLanguage_ != 1) SetGermanTexts();
    menuItem(CommandId::German)->setChecked(true);
    menuItem(CommandId::English)->setChecked(false);
}

void MainWindow::switchToEnglish() {
    prefs().CurrentLanguage = 0;
    ApplyQtTranslations(0);
    if (shownLanguage_ != 0) SetEnglishTexts();
    menuItem(CommandId::English)->setChecked(true);
    menuItem(CommandId::German)->setChecked(false);
}

void MainWindow::SetGermanTexts() { applyLanguage(1); }

void MainWindow::SetEnglishTexts() { applyLanguage(0); }

void MainWindow::applyLanguage(int32_t language) {
    shownLanguage_ = language;
    ApplyMenuTexts(this, language, EnhancedMetafiles);
    applyHints(language);
    for (const WindowTextRow& row : MainWindowTexts()) {
        if (row.kind != TextKind::Caption || row.control == MainWindowName) continue;
        if (QObject* control = OwnControl(*this, Text(row.control)))
            SetWidgetText(control, QString::fromStdString(TextInLanguage(row, language)));
    }
    ApplyToolColumnLanguage(*this, language);
    if (ViewColumn* column = FindViewColumn(*this)) {
        column->fitTexts();
        column->repaintOptionIcons();  // the axes box names the world system
    }
    ApplyLanguageToWindows(*this, language);
    setCaption(MainWindowCaptionAfterSwitch(caption(), language));
    if (const std::optional<std::string> status = StatusTextAfterSwitch())
        statusLabel->setText(QString::fromStdString(*status));
    updateMenuState();  // the hints that the state gives, in the language
}

// The hints of the buttons and icons, and the active group on its button.
void MainWindow::applyHints(int32_t language) {
    SetMainHints(this, language, prefs().FlyoutsOnHover != 0);
    ShowExtendedSnap(*this);             // the snap icon's hint tells whether it is on
    if (QWidget* group = findChild<QWidget*>(QString::fromLatin1(GroupButton)))
        group->setToolTip(QString::fromStdString(std::string(ActiveGroupHint[language == 0 ? 0 : 1]) +
                                                 prefs().ActiveGroupName));
}

// ----- help -----

void MainWindow::showHelp() {
    const int32_t language = prefs().CurrentLanguage;
    const HelpPage help = HelpPageFor(projectManagement().HtmlDirectory, language);
    const QFileInfo page(QString::fromStdString(help.page));
    // Handed over as a file, never as a text the desktop might read as an address.
    const bool opened = page.isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(page.absoluteFilePath()));
    if (!opened) ShowMessageNear(HelpPageMissingText(help, language), CentredOnMainWindow, MessageTop);
}

void MainWindow::chooseHelpFolder() {
    ProjectManagementState& folders = projectManagement();
    ShowMessageNear(CurrentText(ChooseHtmlFolderText), CentredOnMainWindow, MessageTop);
    const std::optional<std::string> chosen = chooseFolder ? chooseFolder(folders.HtmlDirectory) : std::nullopt;
    folders.HtmlDirectory = chosen ? AddTrailingBackslash(*chosen) : folders.ProgramDirectory;
    model().ErrorText.clear();
}

// ----- projects -----

bool MainWindow::saveProjectAs() {
    std::string shown = caption();
    ProjectSaved = SaveProjectAs(chooseSaveFile, shown) ? 1 : 0;
    setCaption(shown);
    return ProjectSaved != 0;
}

void MainWindow::openRecentProject(const std::string& fileName) {
    if (RunUnderWay()) return;
    std::string shown = caption();
    OpenRecentProject(fileName, shown);
    setCaption(shown);
}

void MainWindow::openDroppedFiles(const std::vector<std::string>& fileNames) {
    if (RunUnderWay()) return;
    std::string shown = caption();
    OpenDroppedProjects(fileNames, shown);
    setCaption(shown);
    drawingArea->setCursor(Qt::ArrowCursor);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    std::vector<std::string> fileNames;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) fileNames.push_back(url.toLocalFile().toStdString());
    event->acceptProposedAction();
    commands_->run([this, fileNames] { openDroppedFiles(fileNames); });
}

void MainWindow::showNewProject() {
    lastCommand().LastMenuItem = CommandId::None;  // nothing of the old project to repeat
    displayServices().clearDrawingImage();
    drawingArea->update();
    displayServices().updateMenuState();
    setCaption(CurrentText(NewProjectCaption));
    emit newProjectShown();
}

// ----- the end -----

void MainWindow::quit() { close(); }

// The save question first; its cancel keeps the program running. The settings
// are written and the loaded texts freed only when the program really ends.
bool MainWindow::leaving() {
    if (AskSaveBeforeLeaving([this] { return saveProjectAs(); }) == ConfirmCancel) return false;
    WriteSettingsFile(SettingsDirectory, windowSettings());
    ReleaseFilesOnExit();
    ProgramClosing = 1;
    pick().MainWindowClosing = 1;
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (ProgramClosing) return event->accept();
    // A command that waits for picks or runs returns first, and the close
    // comes again after it: nothing it still uses is freed under it.
    if (commands_->busy()) {
        event->ignore();
        if (RunUnderWay()) {
            model().LastKey = EscKey;
            emit escapeReleased();
        }
        commands_->runLast([this] { close(); });
        return;
    }
    // A run of the protocol is stopped first; the close comes again once it
    // has returned, so that nothing it uses is freed under it.
    if (RunUnderWay()) {
        model().LastKey = EscKey;
        emit escapeReleased();
        event->ignore();
        QTimer::singleShot(CloseRetryMilliseconds, this, &QWidget::close);
        return;
    }
    // A second close while the save question is open waits for its answer.
    if (askingToLeave_) return event->ignore();
    askingToLeave_ = true;
    const bool ends = leaving();
    askingToLeave_ = false;
    if (!ends) return event->ignore();
    event->accept();
}

}  // namespace kiv

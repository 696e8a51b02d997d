// The main window's commands for the program as a whole: the language, the
// help pages, projects opened from outside the File menu, and the end.

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <array>
#include <utility>

#include "app/drawing_area.h"
#include "app/help_pages.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/menu_texts.h"
#include "app/project_opening.h"
#include "app/recent_projects_menu.h"
#include "app/save_question.h"
#include "core/message_window.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "platform/display_services.h"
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

// A run of the protocol lets events through; nothing may start inside it.
bool RunUnderWay() { return regenerate().DrawingIdle == 0; }

void SetWidgetText(QObject* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text);
}

void SetHint(QObject* control, const QString& text) {
    if (auto* widget = qobject_cast<QWidget*>(control)) widget->setToolTip(text);
    else if (auto* action = qobject_cast<QAction*>(control)) action->setToolTip(text);
}

}  // namespace

void TForm1::connectCommands() {
    const std::array<std::pair<const char*, void (TForm1::*)()>, 5> commands = {{
        {"Deutsch1", &TForm1::Deutsch1Click},
        {"Englisch1", &TForm1::Englisch1Click},
        {"Info2", &TForm1::Info2Click},
        {"VerzeichnisfrInformationsdateiKIVIFO1", &TForm1::VerzeichnisfrInformationsdateiKIVIFO1Click},
        {"Ende1", &TForm1::Ende1Click},
    }};
    // Items whose commands this window does not run yet stay disabled.
    for (QAction* action : findChildren<QAction*>())
        if (!action->objectName().isEmpty()) action->setEnabled(false);
    for (const auto& [name, command] : commands) {
        QAction* action = menuItem(QString::fromLatin1(name));
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, command);
    }
    QAction* saveAs = menuItem(QStringLiteral("Projektspeichernunter1"));
    saveAs->setEnabled(true);
    connect(saveAs, &QAction::triggered, this, [this] { Projektspeichernunter1Click(); });
    for (const char* name : {"Deutsch1", "Englisch1"}) menuItem(QString::fromLatin1(name))->setCheckable(true);
    menuItem(QStringLiteral("Deutsch1"))->setChecked(true);
}

// ----- language -----

void TForm1::Deutsch1Click() {
    prefs().CurrentLanguage = 1;
    if (shownLanguage_ != 1) SetGermanTexts();
    menuItem(QStringLiteral("Deutsch1"))->setChecked(true);
    menuItem(QStringLiteral("Englisch1"))->setChecked(false);
}

void TForm1::Englisch1Click() {
    prefs().CurrentLanguage = 0;
    if (shownLanguage_ != 0) SetEnglishTexts();
    menuItem(QStringLiteral("Englisch1"))->setChecked(true);
    menuItem(QStringLiteral("Deutsch1"))->setChecked(false);
}

void TForm1::SetGermanTexts() { applyLanguage(1); }

void TForm1::SetEnglishTexts() { applyLanguage(0); }

void TForm1::applyLanguage(int32_t language) {
    shownLanguage_ = language;
    ApplyMenuTexts(this, language, EnhancedMetafiles);
    applyHints(language);
    for (const WindowTextRow& row : MainWindowTexts()) {
        if (row.kind != TextKind::Caption || !row.parent.empty() || row.control == MainWindowName) continue;
        if (QObject* control = findChild<QObject*>(Text(row.control)))
            SetWidgetText(control, QString::fromStdString(TextInLanguage(row, language)));
    }
    setCaption(MainWindowCaptionAfterSwitch(caption(), language));
    if (const std::optional<std::string> status = StatusTextAfterSwitch())
        STBAR->setText(QString::fromStdString(*status));
}

// The hints of the buttons and icons, and the active group on its button.
void TForm1::applyHints(int32_t language) {
    for (const WindowTextRow& row : MainWindowTexts()) {
        if (row.kind != TextKind::Hint) continue;
        if (QObject* control = findChild<QObject*>(Text(row.control)))
            SetHint(control, QString::fromStdString(TextInLanguage(row, language)));
    }
    if (QWidget* group = findChild<QWidget*>(QString::fromLatin1(GroupButton)))
        group->setToolTip(QString::fromStdString(std::string(ActiveGroupHint[language == 0 ? 0 : 1]) +
                                                 prefs().ActiveGroupName));
}

// ----- help -----

void TForm1::Info2Click() {
    const int32_t language = prefs().CurrentLanguage;
    const HelpPage help = HelpPageFor(projectManagement().HtmlDirectory, language);
    const QFileInfo page(QString::fromStdString(help.page));
    // Handed over as a file, never as a text the desktop might read as an address.
    const bool opened = page.isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(page.absoluteFilePath()));
    if (!opened) ShowMessageNear(HelpPageMissingText(help, language), CentredOnMainWindow, MessageTop);
}

void TForm1::VerzeichnisfrInformationsdateiKIVIFO1Click() {
    ProjectManagementState& folders = projectManagement();
    ShowMessageNear(CurrentText(ChooseHtmlFolderText), CentredOnMainWindow, MessageTop);
    const std::optional<std::string> chosen = chooseFolder ? chooseFolder(folders.HtmlDirectory) : std::nullopt;
    folders.HtmlDirectory = chosen ? AddTrailingBackslash(*chosen) : folders.ProgramDirectory;
    model().ErrorText.clear();
}

// ----- projects -----

bool TForm1::Projektspeichernunter1Click() {
    std::string shown = caption();
    ProjectSaved = SaveProjectAs(chooseSaveFile, shown) ? 1 : 0;
    setCaption(shown);
    return ProjectSaved != 0;
}

void TForm1::MymenuItemhandler(const std::string& fileName) {
    if (RunUnderWay()) return;
    std::string shown = caption();
    OpenRecentProject(fileName, shown);
    setCaption(shown);
}

void TForm1::openDroppedFiles(const std::vector<std::string>& fileNames) {
    if (RunUnderWay()) return;
    std::string shown = caption();
    OpenDroppedProjects(fileNames, shown);
    setCaption(shown);
    ZEI->setCursor(Qt::ArrowCursor);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    std::vector<std::string> fileNames;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) fileNames.push_back(url.toLocalFile().toStdString());
    event->acceptProposedAction();
    openDroppedFiles(fileNames);
}

void TForm1::showNewProject() {
    displayServices().clearDrawingImage();
    ZEI->update();
    displayServices().updateMenuState();
    setCaption(CurrentText(NewProjectCaption));
}

// ----- the end -----

void TForm1::Ende1Click() { close(); }

// The save question first; its cancel keeps the program running. The settings
// are written and the loaded texts freed only when the program really ends.
bool TForm1::leaving() {
    if (AskSaveBeforeLeaving([this] { return Projektspeichernunter1Click(); }) == ConfirmCancel) return false;
    WriteSettingsFile(SettingsDirectory, windowSettings());
    ReleaseFilesOnExit();
    ProgramClosing = 1;
    return true;
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (ProgramClosing) return event->accept();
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

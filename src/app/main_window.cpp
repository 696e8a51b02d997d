#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <exception>

#include "app/about_commands.h"
#include "app/attribute_dialog_commands.h"
#include "app/bookmark_commands.h"
#include "app/boolean_commands.h"
#include "app/boring_commands.h"
#include "app/circle_construction_commands.h"
#include "app/command_controls.h"
#include "app/command_runner.h"
#include "app/conoid_dialog_commands.h"
#include "app/copy_commands.h"
#include "app/corner_edge_commands.h"
#include "app/curve_split_commands.h"
#include "app/curve_surface_dialog_commands.h"
#include "app/distance_commands.h"
#include "app/drawing_area.h"
#include "app/drawing_area_input.h"
#include "app/dxf_export_commands.h"
#include "app/edge_face_deletion_commands.h"
#include "app/edit_commands.h"
#include "app/facet_commands.h"
#include "app/font_check.h"
#include "app/formula_surface_dialog_commands.h"
#include "app/freeform_dialog_commands.h"
#include "app/function_values_dialog_commands.h"
#include "app/group_commands.h"
#include "app/help_pages.h"
#include "app/hiding_commands.h"
#include "app/intersection_commands.h"
#include "app/line_plane_commands.h"
#include "app/main_menu.h"
#include "app/measuring_commands.h"
#include "app/menu_handlers.h"
#include "app/metafile_export_commands.h"
#include "app/net_commands.h"
#include "app/object_commands.h"
#include "app/offset_commands.h"
#include "app/old_file_commands.h"
#include "app/pick_sessions.h"
#include "app/picture_export_commands.h"
#include "app/plane_cut_commands.h"
#include "app/plane_figure_dialog_commands.h"
#include "app/point_dialog_commands.h"
#include "app/polygon_change_commands.h"
#include "app/polygon_corner_commands.h"
#include "app/polygon_outline_commands.h"
#include "app/print_commands.h"
#include "app/profile_surface_dialog_commands.h"
#include "app/project_opening.h"
#include "app/protocol_window_commands.h"
#include "app/recent_projects_menu.h"
#include "app/roof_dialog_commands.h"
#include "app/scaling_dialog_commands.h"
#include "app/settings_folder.h"
#include "app/shading_commands.h"
#include "app/slide_commands.h"
#include "app/slide_show_commands.h"
#include "app/solid_dialog_commands.h"
#include "app/spline_dialog_commands.h"
#include "app/start_up_rules.h"
#include "app/stl_export_commands.h"
#include "app/tangent_circle_commands.h"
#include "app/tangent_commands.h"
#include "app/text_object_dialog_commands.h"
#include "app/title_width.h"
#include "app/tool_column.h"
#include "app/transform_dialog_commands.h"
#include "app/user_system_dialog_commands.h"
#include "app/view_column.h"
#include "app/view_dialog_commands.h"
#include "app/vrml_export_commands.h"
#include "commands/command_id.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "core/vectors.h"
#include "display/plot_mapping.h"
#include "display/regenerate.h"
#include "display/view_state.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "protocol/project_management.h"
#include "protocol/recent_projects.h"
#include "ui/export/printer_device.h"

namespace kiv {

namespace {
constexpr long double InitialScreenShare = 0.85L;
constexpr int LowWindowHeight = 643;
constexpr int LowWindowStatusHeight = 42;
constexpr int StatusHeight = 27;
constexpr int SmallestDrawingSide = 100;
// Resize events come in bursts while the user drags the frame: one redraw
// follows the last of them.
constexpr int RedrawDelayMilliseconds = 30;
constexpr int CentredOnMainWindow = 0;
constexpr int MessageTop = 100;
// The line width of new objects and the edge display the program starts with.
constexpr int32_t StartLineWidth = 2;
constexpr int32_t StartHiddenLineMode = -1;

// LastKey holds Windows key codes; only Esc and Enter are compared.
int32_t LastKeyCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Escape:
        return EscKey;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EnterKey;
    default:
        return 0;
    }
}

WindowBounds AvailableBounds(const QScreen* screen) {
    const QRect area = screen->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

std::optional<std::string> ChooseSaveFileInDialog(QWidget* parent, const SaveFileRequest& request) {
    QFileDialog dialog(parent, QString::fromStdString(request.title), QString::fromStdString(request.folder),
                       QString::fromStdString(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    // The save command asks about an existing file itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

std::optional<std::string> ChooseFolderInDialog(QWidget* parent, const std::string& startFolder) {
    const QString folder = QFileDialog::getExistingDirectory(parent, QString(), QString::fromStdString(startFolder));
    if (folder.isEmpty()) return std::nullopt;
    return folder.toStdString();
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      drawingArea(new DrawingArea(this)),
      statusLabel(new QLabel(this)),
      redrawTimer_(new QTimer(this)),
      pickSessions_(std::make_unique<PickSessions>(drawingArea)),
      commands_(new CommandRunner(*pickSessions_, this)) {
    setCentralWidget(drawingArea);
    KeepDialogTitlesWhole(*this);  // every dialog, made now or later, in either language
    redrawTimer_->setSingleShot(true);
    redrawTimer_->setInterval(RedrawDelayMilliseconds);
    connect(redrawTimer_, &QTimer::timeout, this, &MainWindow::redrawForNewSize);
    connect(drawingArea, &DrawingArea::resized, redrawTimer_, qOverload<>(&QTimer::start));
    drawingArea->setMinimumSize(SmallestDrawingSide, SmallestDrawingSide);
    statusLabel->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(statusLabel, 1);
    BuildMainMenu(menuBar());
    ApplyMenuTexts(this, prefs().CurrentLanguage, EnhancedMetafiles);
    connectCommands();
    connectFileCommands();
    connectViewCommands();
    ConnectEditCommands(*this);
    ConnectSolidDialogs(*this);  // the 3D objects menu opens the solid dialogs
    ConnectViewDialogs(*this);   // the View menu's dialogs and side views by picking
    ConnectTransformDialogs(*this);  // move, mirror, dilate and matrix dialogs
    ConnectScalingDialogs(*this);  // the scaling and shear dialogs of one chosen object
    ConnectTextObjectDialog(*this);
    ConnectPlaneFigureDialogs(*this);  // the 2D objects menu opens the plane figure dialogs
    ConnectFunctionValuesDialog(*this);  // tables, zeros and extrema of a formula
    ConnectPointDialogs(*this);  // the point, segment, space curve, grid and axes dialogs
    ConnectSplineDialog(*this);  // the polygon and spline dialog
    ConnectFreeFormDialog(*this);  // the free-form surface dialog
    ConnectFormulaSurfaceDialogs(*this);  // surfaces from formulas and the hyperbolic paraboloid
    ConnectGroupCommands(*this);  // the group menu, the groups panel and the groups window
    ConnectShadingCommands(*this);  // the shading item fills the faces
    ConnectHidingCommands(*this);  // fading objects and text objects out and in
    ConnectProfileSurfaceDialog(*this);
    ConnectConoidDialogs(*this);
    ConnectPolygonChange(*this);  // its change of a picked polygon
    ConnectAttributeDialogs(*this);  // segment length, colour mixer, object colour, transparency
    ConnectProtocolWindows(*this);  // the variables window with the animation, and the protocol editor
    ConnectUserSystemDialogs(*this);  // managing and defining user coordinate systems
    ConnectRoofDialog(*this);
    ConnectCurveSurfaceDialogs(*this);
    ConnectObjectCommands(*this);  // deleting objects and changing their line width
    ConnectMeasuringCommands(*this);
    ConnectCopyCommands(*this);  // copying, taking apart, saving an object, opening VRMLs
    ConnectLinePlaneCommands(*this);
    ConnectIntersectionCommands(*this);
    ConnectTangentCommands(*this);
    ConnectCircleCommands(*this);
    ConnectOffsetCommands(*this);
    ConnectDistanceCommands(*this);
    ConnectTangentCircleCommands(*this);
    ConnectBooleanCommands(*this);  // union, intersection, difference, merging all intersections
    ConnectBoringCommands(*this);
    ConnectPlaneCutCommands(*this);
    ConnectCornerEdgeCommands(*this);
    ConnectCurveSplitCommands(*this);  // splitting an object along a curve
    ConnectEdgeFaceDeletionCommands(*this);  // deleting edges and faces
    ConnectFacetCommands(*this);
    ConnectPolygonCornerCommands(*this);  // rounding polygon corners
    ConnectPolygonOutlineCommands(*this);  // the common outline and area of plane polygons
    ConnectNetCommands(*this);  // unfolding nets, glue tabs
    ConnectDxfExportCommands(*this);  // the drawing as a 2D DXF file
    ConnectPictureExportCommands(*this);  // the drawing as BMP, JPEG or PNG
    ConnectMetafileExportCommands(*this);  // the drawing as a metafile, or on the clipboard
    ConnectStlExportCommands(*this);
    ConnectVrmlExportCommands(*this);  // the model as VRML, and through the converter as U3D
    ConnectSlideCommands(*this);  // the drawing saved as a slide
    ConnectSlideShowCommands(*this);  // the slide show and the slide folder
    ConnectBookmarkCommands(*this);
    ConnectAboutCommands(*this);  // the about window with the e-mail window
    ConnectOldFileCommands(*this);  // older projects, objects and animations converted
    ConnectPrintCommands(*this);  // printer set-up, the drawing and the protocol on paper
    cancelPickWhenMenusOpen();
    ConnectMenuHandlers(*this);
    AddToolColumn(*this);  // the tool column and its flyout panels, left of the drawing
    ShowExtendedSnap(*this);  // the column's snap icon shows the option
    recentItems_ = std::make_unique<RecentProjectsMenuItems>(
        menu(CommandId::FileMenu),
        [this](const std::string& fileName) { commands_->run([this, fileName] { openRecentProject(fileName); }); });
    setRecentProjectsMenu(recentItems_.get());
    chooseSaveFile = [this](const SaveFileRequest& request) { return ChooseSaveFileInDialog(this, request); };
    chooseFolder = [this](const std::string& startFolder) { return ChooseFolderInDialog(this, startFolder); };
    auto* input = new DrawingAreaInput(this, drawingArea);  // the mouse, wheel and keys of the drawing
    input->deliverPick = [this](const PickEvent& event) { pickSessions_->deliver(event); };
    input->deleteObjects = [this] { commands_->run(DeleteChosenObjects); };
    takeContextMenus(input->contextMenus());
    AddViewColumn(*this);  // after the view items' commands and the zoom input it drives
    FindViewColumn(*this)->hideOtherFlyouts = [this] { HideToolPanels(*this); };  // one panel open in all
    ConnectMixedColourField(*this);
    startUp();
}

MainWindow::~MainWindow() {
    setRecentProjectsMenu(nullptr);
    recentItems_.reset();
}

void MainWindow::setCommandLineArgument(const std::string& argument) { commandLineArgument_ = argument; }

QMenu* MainWindow::menu(CommandId id) const { return menu(ControlName(id)); }

QAction* MainWindow::menuItem(CommandId id) const { return menuItem(ControlName(id)); }

QMenu* MainWindow::menu(const QString& name) const { return findChild<QMenu*>(name); }

QAction* MainWindow::menuItem(const QString& name) const { return findChild<QAction*>(name); }

std::string MainWindow::caption() const { return windowTitle().toStdString(); }

void MainWindow::setCaption(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }

// The start-up log is ErrorText: each step names itself, so that a failure
// shows at the first activation how far the start came.
void MainWindow::startUp() {
    setAcceptDrops(true);
    try {
        startUpSteps();
    } catch (const std::exception&) {
        model().ErrorText = std::string(StartUpFailureMark) + model().ErrorText;
    }
}

void MainWindow::startUpSteps() {
    std::string& log = model().ErrorText;
    // Minimising and restoring need no hooks: changeEvent counts the time of use.
    log = "kivstart: Abmessungen";
    SetInitialWindowSize();
    statusLabel->setText(QString::fromStdString(NoObjectsStatusText()));
    log = "kivstart: Einstellungen";
    InitPlotWindow(drawingArea->width(), drawingArea->height());
    setCaption(CurrentText(NewProjectCaption));

    ProjectManagementState& folders = projectManagement();
    folders.ProgramDirectory = AddTrailingBackslash(QCoreApplication::applicationDirPath().toStdString());
    log += "\n  PFPROG: " + folders.ProgramDirectory;
    InitWorkingDirectories();
    folders.HtmlDirectory = FindHtmlDirectory(folders.ProgramDirectory, prefs().CurrentLanguage);
    log += "\n  KIVZeitlesen";
    SettingsDirectory = kiv::SettingsDirectory();
    const Settings settings = ReadSettingsFile(SettingsDirectory);
    applyWindowSettings(settings);
    Usage.begin(settings.UsageSeconds, SecondOfDayNow());

    log += "\n  Drucker installiert?";
    NoPrinter = PrintersAvailable() ? 0 : 1;
    if (NoPrinter) log += " Nein";
    updateMenuState();
    drawingArea->setCursor(Qt::ArrowCursor);

    EnhancedMetafiles = 1;
    ScreenPixelsPerInch = logicalDpiX();
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (shown) prefs().PickTolerance = PickToleranceForScreen(shown->geometry().width());
    prefs().CurrentLineWidth = StartLineWidth;
    view().HiddenLineMode = StartHiddenLineMode;
    view().OutlineOnly = 1;
}

void MainWindow::SetInitialWindowSize() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const int width = static_cast<int>(RoundHalfEven(area.width() * InitialScreenShare));
    const int height = static_cast<int>(RoundHalfEven(area.height() * InitialScreenShare));
    resize(width, height);
    move(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
}

// The bounds of the file, made to fit the screen; a maximised window opens so.
void MainWindow::applyWindowSettings(const Settings& settings) {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen && (settings.Left || settings.Top || settings.Width || settings.Height)) {
        const WindowBounds b = RestoredWindowBounds(settings, AvailableBounds(screen));
        resize(b.width, b.height);
        move(b.left, b.top);
    }
    if (settings.WindowState == WindowMaximised) setWindowState(windowState() | Qt::WindowMaximized);
}

Settings MainWindow::windowSettings() const {
    Settings settings;
    settings.UsageSeconds = Usage.total(SecondOfDayNow());
    if (isMinimized()) {
        settings.WindowState = WindowMinimised;
    } else if (isMaximized()) {
        settings.WindowState = WindowMaximised;
    } else {
        settings.WindowState = WindowNormal;
        settings.Left = x();
        settings.Top = y();
        settings.Width = width();
        settings.Height = height();
    }
    return settings;
}

// Shown for the first time: the font check, then the first activation, once
// the window system has shown the window.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    QTimer::singleShot(0, this, [this] {
        applyUserFont();
        activateFirstTime();
    });
}

void MainWindow::applyUserFont() {
    try {
        const std::string& name = prefs().UserFontName;
        if (FontFamilyResolves(QString::fromStdString(name))) {
            QApplication::setFont(QFont(QString::fromStdString(name), prefs().UserFontSize));
            // Qt only posts the change to the windows; a message shown in this same turn
            // would be sized in the old font and drawn, cut, in the new.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
        } else {
            ShowMessageNear(FontMissingText(name, prefs().CurrentLanguage), CentredOnMainWindow, MessageTop);
        }
    } catch (const std::exception&) {
        const char* mark = prefs().CurrentLanguage == 0 ? "Error" : "Fehler";
        model().ErrorText = mark + model().ErrorText;
    }
}

void MainWindow::activateFirstTime() {
    if (!prefs().FirstActivation) return;
    prefs().FirstActivation = 0;
    applyHints(1);
    if (const std::optional<std::string> message = StartUpLogMessage(model().ErrorText))
        ShowMessageNear(*message, CentredOnMainWindow, MessageTop);
    model().ErrorText.clear();
    if (commandLineArgument_.empty()) return;
    std::string shown = caption();
    OpenCommandLineProject(commandLineArgument_, shown);
    setCaption(shown);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return QMainWindow::keyReleaseEvent(event);
    model().LastKey = LastKeyCode(event->key());
    if (model().LastKey == EscKey) emit escapeReleased();
    QMainWindow::keyReleaseEvent(event);
}

// A low window gets a taller status line, so that a long prompt stays readable.
// A new size only lays the window out: it is no click, so it neither opens a
// menu nor answers a waiting pick nor turns the view back.
void MainWindow::resizeEvent(QResizeEvent* event) {
    statusBar()->setFixedHeight(height() < LowWindowHeight ? LowWindowStatusHeight : StatusHeight);
    QMainWindow::resizeEvent(event);
}

// The drawing fitted to the area's new size, with the view, the zoom and a
// waiting pick as they were; the status line keeps a prompt it shows.
void MainWindow::redrawForNewSize() {
    if (RunUnderWay()) return redrawTimer_->start();
    InitPlotWindow(drawingArea->width(), drawingArea->height());
    if (!model().ObjectListHead) return;
    const QString status = statusLabel->text();
    RegenerateScene(nullptr);
    statusLabel->setText(status);
}

// A minimise ends a stretch of use, a restore begins the next.
void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized()) Usage.minimise(SecondOfDayNow());
        else Usage.restore(SecondOfDayNow());
    }
    QMainWindow::changeEvent(event);
}

}  // namespace kiv

/*
 * Runs a slide show in the drawing area and then puts the model's drawing back.
 * RunSlideShowCommand keeps the status text, zoom and line width around RunSlideShow, which guards
 * the scale values and the redraw flag while a modal window steps through the slides. PresentSlide
 * is the callback handed to that window. Asking for a start position sets StartSlide and then runs
 * the same command.
 */
#include "app/slide_show_commands.h"

#include "app/drawing_area.h"
#include "app/main_window.h"
#include "commands/command_id.h"
#include "commands/last_command.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/plot_mapping.h"
#include "display/regenerate.h"
#include "display/view_layout.h"
#include "display/view_state.h"
#include "export/slide_show.h"
#include "platform/message_window.h"
#include "platform/wait_cursor.h"
#include "protocol/project_management.h"
#include "ui/export/slide_painter.h"
#include "ui/export/slide_show_window.h"
#include "ui/export/slide_start_dialog.h"

namespace kiv {

namespace {

constexpr CommandId ShowItem = CommandId::StartSlideShow;
constexpr CommandId ShowFromItem = CommandId::StartSlideShowAt;
constexpr CommandId FolderItem = CommandId::SlideFolder;
constexpr int NoSlidesMessage = 51;
constexpr int32_t NoSlidesCode = 101;
constexpr int CentredOnMainWindow = 0;

constexpr TextPair ShowRunningText = {"The Dia Show is going on ....", "Dia Schau läuft...."};
constexpr TextPair SlideErrorText = {"Error in dia - file  \n", "Fehler bei Bilddatei  \n"};

void ClearDrawing(MainWindow& window) {
    ClearToBackground(*window.drawingArea);
    window.drawingArea->showDrawing();
}

// The frame values that every slide overwrites and the model keeps.
class KeptScale {
public:
    KeptScale() : unit_(view().UnitFactor), scale_(view().PrintScale) {}
    ~KeptScale() {
        view().UnitFactor = unit_;
        view().PrintScale = scale_;
    }
    KeptScale(const KeptScale&) = delete;
    KeptScale& operator=(const KeptScale&) = delete;

private:
    Extended unit_, scale_;
};

// The drawing area shows the slide, not the model: a new window size waits
// until the show has ended.
class HeldRedraw {
public:
    // The destructor puts back the value found here, not a fixed 1, so a guard made while the flag
    // was already 0 leaves it at 0.
    HeldRedraw() : idle_(regenerate().DrawingIdle) { regenerate().DrawingIdle = 0; }
    ~HeldRedraw() { regenerate().DrawingIdle = idle_; }
    HeldRedraw(const HeldRedraw&) = delete;
    HeldRedraw& operator=(const HeldRedraw&) = delete;

private:
    uint8_t idle_;
};

void RunSlideShow(MainWindow& window) {
    // Both guards are declared first and therefore released last: the clearing at the end still
    // runs with the redraw flag down.
    const HeldRedraw held;
    const KeptScale kept;
    ModelState& m = model();
    m.ErrorCode = 0;
    const std::string folder = projectManagement().SlideDirectory;
    SlideShow show(folder);
    if (!show.start(slideShowSettings().StartSlide)) {
        m.ErrorCode = NoSlidesCode;
        ShowMessageNear(folder + "\n" + MessageText(NoSlidesMessage), CentredOnMainWindow, CentredOnMainWindow);
    } else {
        // The callback holds references to window and show; exec returns only when the control
        // window is closed, so both outlive its use.
        SlideShowWindow control(&window, show, [&window, &show] { PresentSlide(window, show); });
        control.presentSlide();
        control.exec();
        DiscardDisplayList();
    }
    m.ErrorCode = 0;
    // A chosen start position serves one show. The next begins at slide 1 unless the dialog sets
    // it again, also when no slides were found.
    slideShowSettings().StartSlide = 1;
    ClearDrawing(window);
}

void AskStartAndRun(MainWindow& window) {
    SlideStartDialog dialog(&window);
    if (dialog.exec() != QDialog::Accepted) return;
    slideShowSettings().StartSlide = dialog.startSlide();
    // The command records ShowItem as the last menu item, so the line below must follow it for
    // ShowFromItem to stand.
    RunSlideShowCommand(window);
    lastCommand().LastMenuItem = ShowFromItem;
}

void ChooseFolder(MainWindow& window) {
    ProjectManagementState& folders = projectManagement();
    if (!window.chooseFolder) return;
    // Cancelling leaves the slide folder as it was.
    if (const auto chosen = window.chooseFolder(folders.SlideDirectory))
        folders.SlideDirectory = AddTrailingBackslash(*chosen);
}

}  // namespace

void PresentSlide(MainWindow& window, const SlideShow& show) {
    DiscardDisplayList();
    ClearToBackground(*window.drawingArea);
    SetStatusText(CurrentText(ShowRunningText));
    SetWaitCursor(HourglassCursor);
    const std::string& fileName = show.shown().fileName;
    const int32_t error = DrawSlideFile(fileName, window.drawingArea->drawingImage());
    window.drawingArea->showDrawing();
    // Only a positive result is reported, after the area has been shown with whatever was drawn.
    if (error > 0)
        ShowMessageNear(CurrentText(SlideErrorText) + fileName + ".", CentredOnMainWindow, CentredOnMainWindow);
    SetWaitCursor(ArrowCursor);
}

void RunSlideShowCommand(MainWindow& window) {
    // Read before the next line clears it; it is needed again when there is no model to redraw.
    const std::string status = GetStatusText();
    SetStatusText("");
    SaveZoomState();
    ResetZoom();
    Preferences& p = prefs();
    // Taken before the slides are drawn; both line width fields get this value after the show.
    const int32_t lineWidth = p.CurrentLineWidth;
    RunSlideShow(window);
    p.CurrentLineWidth = lineWidth;
    p.SavedLineWidth = lineWidth;
    RestoreZoomState();
    SetWaitCursor(ArrowCursor);
    const ModelState& m = model();
    // With a visible object the scene is made again from the model. Without one there is nothing
    // to draw, and the old status text is put back over the one PresentSlide set.
    if (m.ObjectCount - m.HiddenObjectCount > 0) RegenerateScene(nullptr);
    else SetStatusText(status);
    lastCommand().LastMenuItem = ShowItem;
}

void ConnectSlideShowCommands(MainWindow& window) {
    window.connectCommand(ShowItem, [&window] { RunSlideShowCommand(window); });
    window.connectCommand(ShowFromItem, [&window] { AskStartAndRun(window); });
    window.connectCommand(FolderItem, [&window] { ChooseFolder(window); });
}

}  // namespace kiv

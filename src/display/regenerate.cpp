/*
 * Brings the drawing up to date: runs protocol lines when asked, builds a new display list when
 * the model or a view setting has changed, and draws lines, shading and texts. RegenerateScene is
 * the way in, and Regenerate takes the stages in a fixed order, since each one needs what the one
 * before left in model(), view() and regenerate(). The stages report through ErrorCode, ErrorText
 * and LastKey as well as by return value, so clearing one of these too early hides an error or an
 * Esc from a later stage. A failed run and an Esc during shading call RegenerateScene again from
 * inside, which is why request flags are cleared before the work starts.
 */
#include "display/regenerate.h"

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include "core/groups.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/axes.h"
#include "display/display_list.h"
#include "display/drawing_frame.h"
#include "display/hidden_lines.h"
#include "display/projection.h"
#include "display/undo_history.h"
#include "display/view_layout.h"
#include "display/view_state.h"
#include "platform/display_services.h"
#include "platform/failure_window.h"
#include "platform/message_window.h"
#include "platform/wait_cursor.h"
#include "protocol/object_store.h"
#include "protocol/protocol_run.h"
#include "protocol/run_state.h"
#include "protocol/variable_definitions.h"

namespace kiv {

// The instance is made at the first call, so the state can be used whatever the order in which
// static objects are initialised.
RegenerateState& regenerate() {
    static RegenerateState instance;
    return instance;
}

namespace {

constexpr int32_t TooFewPointsCode = 201;

constexpr TextPair DataReadingText = {"DATA reading ... ", "DATEN werden gelesen"};
constexpr TextPair StoppedText = {"Run stopped by Esc: objects not built: ",
                                  "Lauf mit Esc abgebrochen: nicht erzeugte Objekte: "};
constexpr TextPair StoppedHintText = {"The protocol keeps all its lines; the next run builds them.",
                                      "Das Protokoll behält alle Zeilen; der nächste Lauf erzeugt sie."};
constexpr TextPair ComputingText = {" is computed... (cancel by <esc>)", " wird berechnet... (abbrechen mit <esc>)"};

// The flag is a pointer to a member, so the table can be constant and is applied to the current
// view only when the name is asked for.
struct ViewName {
    uint8_t ViewState::*flag;
    TextPair name;
};

// Tested in this order; the first flag set names the view.
constexpr std::array<ViewName, 10> ViewNames = {{
    {&ViewState::ViewAxonometric, {"AXO", "AXO"}},
    {&ViewState::ViewPlan, {"PLAN VIEW", "GRUNDRISS"}},
    {&ViewState::ViewFront, {"FRONT VIEW", "AUFRISS"}},
    {&ViewState::ViewSide, {"SIDE VIEW", "KREUZRISS"}},
    {&ViewState::ViewPlanFront, {"PLAN- and FRONT VIEW", "GRUND- und AUFRISS"}},
    {&ViewState::ViewFrontSide, {"FRONT- and SIDE VIEW", "AUF- und KREUZRISS"}},
    {&ViewState::ViewPlanFrontSide, {"PLAN-, FRONT- and SIDE VIEW", "GRUND-, AUF- und KREUZRISS"}},
    {&ViewState::ViewHorizontalOblique, {"HORIZONTALPROJECTION", "HORIZONTALRISS"}},
    {&ViewState::ViewFrontalOblique, {"OBLIQUE PROJECTION", "FRONTALRISS"}},
    {&ViewState::ViewPerspective, {"PERSPECTIVE", "PERSPEKTIVE"}},
}};

// Only the value 1 counts as set. With no such flag the name is empty and the status line shows
// the computing text alone.
std::string ViewNameText() {
    const ViewState& v = view();
    for (const ViewName& entry : ViewNames)
        if (v.*entry.flag == 1) return CurrentText(entry.name);
    return std::string();
}

bool Animating() { return model().AnimationRunning != 0; }

bool VariableRedrawRunning() {
    return displayBuild().VariableRedrawRunning != 0 || variableDefinitions().VariablesRedrawRunning != 0;
}

// Hidden objects are still counted in ObjectCount: 5 objects of which 5 are hidden give 0, thus
// false.
bool VisibleObjectsRemain() { return model().ObjectCount - model().HiddenObjectCount > 0; }

void ShowModelStatus() { SetStatusText(VisibleObjectsRemain() ? ModelStatusText() : NoObjectsStatusText()); }

void ClearFillPoints() {
    ModelState& m = model();
    FreeList(m.FillPointsHead, m.FillPointsTail);
    m.FillPointCount = 0;
}

void KeepImageExtents() {
    ViewState& v = view();
    v.KeptImageMinX = v.ImageMinX;
    v.KeptImageMaxX = v.ImageMaxX;
    v.KeptImageMinY = v.ImageMinY;
    v.KeptImageMaxY = v.ImageMaxY;
}

// The mouse handlers of the drawing area wait while the driver runs.
struct IdleOnExit {
    // Regenerate declares this right after setting DrawingIdle to 0, so each of its early returns
    // sets it back to 1. A nested redraw sets it to 1 as well when it ends, before the outer one
    // has returned.
    ~IdleOnExit() { regenerate().DrawingIdle = 1; }
};

// The fill borders are drawn one pixel wide by lowering the width of new
// objects; every way out puts the user's width back.
class BorderWidth {
public:
    // Call it once before each restore: a second call in a row would keep the lowered 1 as the
    // user's width.
    void lower() {
        Preferences& p = prefs();
        kept_ = p.CurrentLineWidth;
        p.SavedLineWidth = kept_;
        p.CurrentLineWidth = 1;
        lowered_ = true;
    }
    // Once restored, further calls do nothing, so the destructor does not overwrite a width set
    // since then.
    void restore() {
        if (lowered_) prefs().CurrentLineWidth = kept_;
        lowered_ = false;
    }
    ~BorderWidth() { restore(); }

private:
    int32_t kept_ = 1;
    bool lowered_ = false;
};

// A failed run records no undo step; the older objects are drawn again.
void EndFailedRun(bool redrawRemaining) {
    // The pending flags go to 0 before the nested redraw, which would otherwise record an undo
    // step for the failed run. Regenerate has already cleared ReinterpretPending, so the nested
    // call, having no first line either, starts no run and leaves LastRunFailed at 1.
    ModelState& m = model();
    SetWaitCursor(ArrowCursor);
    m.UndoSnapshotPending = 0;
    regenerate().LastRunFailed = 1;
    if (redrawRemaining && VisibleObjectsRemain()) RegenerateScene(nullptr);
}

// A build that takes a while shows in the status line how far it is; a short
// one leaves the status line alone.
RunControl BuildProgress() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto shown = start;
    RunControl control;
    // The lambda holds its own copies of both times and is mutable so that it can move the last
    // one on. With calls after 250, 320, 380 and 430 ms, the first is too early, the second is
    // shown, the third comes only 60 ms later and is dropped, and the fourth is shown.
    control.progress = [start, shown](int percent) mutable {
        const auto now = Clock::now();
        if (now - start < std::chrono::milliseconds(300) || now - shown < std::chrono::milliseconds(100)) return;
        shown = now;
        SetStatusText(CurrentText(DataReadingText) + " " + std::to_string(percent) + " %");
    };
    return control;
}

// Holds a maker rather than a check, so that a check is made afresh for each pass over the lines
// that RunLines prepares.
std::function<StopCheck()>& StopCheckMaker() {
    static std::function<StopCheck()> maker;
    return maker;
}

// A count and not a flag, so that the end of an inner StoppableRuns does not take the stop check
// from the outer one. At 0 a run gets no check.
int stoppableScopes = 0;

// An animation stops on Esc by itself and runs its frames to the end.
StopCheck RunStopCheck() {
    if (stoppableScopes == 0 || Animating() || !StopCheckMaker()) return {};
    // The first pair of brackets fetches the installed maker, the second calls it.
    return StopCheckMaker()();
}

// After Failed the user has been told and Regenerate returns at once; after Stopped it goes on and
// draws what was built.
enum class RunEnd { Done, Failed, Stopped };

// Runs the lines from first to the tail in both passes.
RunEnd RunLines(Texte* first) {
    ModelState& m = model();
    // The tail is read once, so both passes are given the same range of lines.
    Texte* last = m.ProtocolTail;
    RunControl control;
    control.cancelRequested = RunStopCheck();
    control.tell = TellAtOnce;
    if (!RunProtocol("kvp", 0, {first, last}, control)) {
        if (runState().Stopped) return RunEnd::Stopped;
        ShowMessageNear(m.ErrorText + "\n" + MessageText(14), 0, -1);
        if (!Animating()) ShowModelStatus();
        displayServices().clearDrawingImage();
        EndFailedRun(true);
        return RunEnd::Failed;
    }
    const bool feedback = !Animating() && displayBuild().RedrawFeedback;
    if (feedback) {
        SetStatusText(CurrentText(DataReadingText));
        control.progress = BuildProgress().progress;
    }
    // A second pass that fails without an error text does not return here; the checks on the point
    // count and ErrorCode below decide.
    if (!RunProtocol("kvp", 1, {first, last}, control)) {
        if (runState().Stopped) return RunEnd::Stopped;
        if (!m.ErrorText.empty()) {
            ShowMessageNear(m.ErrorText, 0, -1);
            ShowModelStatus();
            EndFailedRun(true);
            return RunEnd::Failed;
        }
    }
    // An error already reported keeps its own code. Otherwise a run that leaves, say, one point
    // gets code 201 and is reported by the next test like any other error.
    if (m.PointCount < 2 && m.ErrorCode == 0) {
        m.ErrorCode = TooFewPointsCode;
        m.ErrorText = MessageText(181);
    }
    if (m.ErrorCode > 0 || !m.ErrorText.empty()) {
        ShowMessageNear(m.ErrorText, 0, 0);
        ShowModelStatus();
        EndFailedRun(false);
        return RunEnd::Failed;
    }
    return RunEnd::Done;
}

void TellStoppedRun() {
    const std::string text = CurrentText(StoppedText) + std::to_string(runState().ObjectsNotBuilt);
    SetStatusText(text);
    ShowMessageNear(text + "\n" + CurrentText(StoppedHintText), 100, 60);
}

void RecordSnapshotWhenDue(bool booleanDone) {
    ModelState& m = model();
    if (!booleanDone && !m.UndoSnapshotPending) return;
    if (!VariableRedrawRunning() && !Animating()) {
        SaveUndoSnapshot();
        // The memory warning is shown here once, not again at the end.
        if (!m.ErrorText.empty()) {
            ShowMessageNear(m.ErrorText, 100, 60);
            m.ErrorText.clear();
        }
    }
    // Cleared even when an animation or a variable redraw recorded no step, so that the request
    // does not pass to a later, unrelated redraw.
    m.UndoSnapshotPending = 0;
}

void BuildViews() {
    const ViewState& v = view();
    if (!IsMultiViewLayout()) RemoveHiddenLines();
    else if (Animating()) BuildMultiViewDrawingKeepScale(v.ViewPlanFront, v.ViewFrontSide, v.ViewPlanFrontSide);
    else BuildMultiViewDrawing(v.ViewPlanFront, v.ViewFrontSide, v.ViewPlanFrontSide);
}

// Projects and builds a new display list; false when the driver stops.
bool RebuildDisplayList() {
    ModelState& m = model();
    ViewState& v = view();
    if (v.ProjectionType == ProjectionCentral) SetUpProjection();
    if (!IsMultiViewLayout()) {
        ProjectAllObjects(v.HiddenLineMode > 0 ? FaceBoxes::Stored : FaceBoxes::Owed);
        // ProjectAllObjects begins by setting ErrorCode to 0, so a positive code here comes from a
        // point without image in the central projection and not from the run before.
        if (m.ErrorCode > 0) {
            ShowNumberedMessageNear(16, 0, 0);
            m.ErrorText = MessageText(16);
            SetWaitCursor(ArrowCursor);
            SetStatusText(ModelStatusText());
            return false;
        }
    }
    if (!Animating() && displayBuild().RedrawFeedback) SetStatusText(ViewNameText() + CurrentText(ComputingText));
    BuildViews();
    // While an animation keeps its scale the kept extents stay too, matching DrawLines, which then
    // prepares no new frame.
    if (!(Animating() && v.KeepAnimationScale)) KeepImageExtents();
    if (m.LastKey == EscKey) {  // the next redraw shows the wire frame with outlines only
        // Returning false leaves this redraw undrawn. The two settings below are compared by
        // ViewSettingsChanged, so where they differ from the remembered ones the next redraw
        // builds a new list.
        if (!VariableRedrawRunning() && !Animating()) m.LastKey = 0;
        v.HiddenLineMode = -1;
        v.OutlineOnly = 1;
        return false;
    }
    if (m.ErrorCode == MemoryErrorCode || m.LastKey == RestoreMarkerKey) {
        if (m.ErrorCode == MemoryErrorCode) ShowMessageNear(m.ErrorText + "\n" + MessageText(93), 100, 60);
        // A restore is given the memory code too, but without a message. The result is still true:
        // the lines are drawn, and Regenerate then sees the positive code, discards the list and
        // skips the shading.
        m.ErrorCode = MemoryErrorCode;
    }
    return true;
}

bool ShadingWanted() {
    const RegenerateState& r = regenerate();
    return r.FaceColoursChanged || r.ShadingRequested;
}

void DrawLines(BorderWidth& width) {
    DisplayServices& display = displayServices();
    display.clearDrawingImage();
    // The image has just been cleared; only a completed Shade sets this to 1 again, and
    // RedrawOverShading relies on it.
    regenerate().DrawingShaded = 0;
    if (!(Animating() && view().KeepAnimationScale)) {
        std::string scaleMessage;  // not shown on the screen
        PrepareDrawingFrame(scaleMessage);
    }
    if (ShadingWanted()) {
        width.lower();
        prefs().DrawingColour = 0;
        display.drawDisplayListBorders();
    } else {
        display.drawDisplayList();
        display.drawCoordinateAxes();
    }
    regenerate().DrawingUpToDate = 1;
    display.updateMenuState();
}

// False when the driver stops.
bool Shade(BorderWidth& width) {
    // True also when there is nothing to shade, since the result only says whether the driver goes
    // on.
    ModelState& m = model();
    RegenerateState& r = regenerate();
    if (view().ZoomOrPanActive || !ShadingWanted() || view().HiddenLineMode <= 0) return true;
    if (r.FaceColoursChanged || r.ObjectColoursChanged || r.FillPointsStale) ClearFillPoints();
    r.FillPointsStale = 0;
    displayServices().shadeScene();
    SetStatusText(ModelStatusText());
    if (m.LastKey == EscKey) {  // drawn again without the shading
        // The key has to be cleared before the nested redraw, which would take the same Esc as its
        // own. The width is restored first as well, because the nested redraw has its own
        // BorderWidth and would keep 1 as the user's width. False then stops the outer redraw from
        // drawing over the nested one.
        m.LastKey = 0;
        ClearFillPoints();
        width.restore();
        RegenerateScene(nullptr);
        return false;
    }
    if (m.ErrorCode > 0) {
        m.ErrorCode = MemoryErrorCode;
        ClearFillPoints();
        ShowMessageNear(m.ErrorText, 0, 0);
        return false;
    }
    r.DrawingShaded = 1;
    return true;
}

// The lines over the filled faces: the borders erased, then drawn antialiased.
void RedrawOverShading(BorderWidth& width) {
    if (!ShadingWanted()) return;
    Preferences& p = prefs();
    if (view().HiddenLineMode > 0) {
        // The order matters: the borders are erased while the width is still 1, as they were
        // drawn, and the final lines come after the width is restored. Erasing later would cut
        // into those lines.
        p.DrawingColour = p.BackgroundColour;
        displayServices().drawDisplayListBorders();
        p.DrawingColour = 0;
        // What the lines leave of an erased border shows the face, not the background.
        if (regenerate().DrawingShaded) displayServices().closeShadingGaps();
        width.restore();
        displayServices().drawDisplayList();
    } else {
        width.restore();
    }
}

void FinishDrawing(bool fullRun) {
    ModelState& m = model();
    DisplayServices& display = displayServices();
    if (Animating()) display.drawTextObjects();
    if (view().HiddenLineMode == 2) display.drawHiddenLines();
    regenerate().PreviousAxesMode = view().AxesMode;
    if (!m.ErrorText.empty()) {
        ShowMessageNear(m.ErrorText, 0, 0);
        m.ErrorText.clear();
    }
    SetWaitCursor(ArrowCursor);
    regenerate().DrawingIdle = 1;
    display.drawCoordinateAxes();
    if (!Animating()) display.drawTextObjects();
    if (fullRun) ReapplyGroupLocks();
}

// Compares and copies in one step, so a change is reported once: a second call with the same
// setting returns false.
template <class T> bool Differs(const T& setting, T& copy) {
    if (setting == copy) return false;
    copy = setting;
    return true;
}

void RememberViewSettings() {
    (void)ViewSettingsChanged();
    // Copied here because ViewSettingsChanged compares the arrangement but does not store it.
    regenerate().ArrangementSeen = view().EuropeanArrangement;
}

}  // namespace

void ResetRegenerateState() {
    regenerate() = RegenerateState{};
    // Without this the fresh state would hold default copies, and the next redraw would take every
    // setting that differs from them for a change.
    RememberViewSettings();
}

// Asking uses the change up: the copies are brought level, so a caller that gets true must see to
// the rebuild itself. The arrangement is the exception and keeps counting as changed until
// Regenerate or RememberViewSettings copies it.
bool ViewSettingsChanged() {
    ViewState& v = view();
    RegenerateState& r = regenerate();
    bool changed = false;
    // In a multi-view layout the saved angles are left alone too, so an angle changed meanwhile is
    // noticed on the return to a single view.
    if (!IsMultiViewLayout()) {
        // The operator |= evaluates each comparison. With || the first difference would skip the
        // others, and their old copies would report a change again at the next redraw.
        changed |= Differs(v.ViewLongitude, v.SavedViewLongitude);
        changed |= Differs(v.ViewLatitude, v.SavedViewLatitude);
    }
    changed |= Differs(v.ViewPlan, r.SeenViewPlan);
    changed |= Differs(v.ViewFront, r.SeenViewFront);
    changed |= Differs(v.ViewSide, r.SeenViewSide);
    changed |= Differs(v.ViewAxonometric, r.SeenViewAxonometric);
    changed |= Differs(v.DialogPairs[0].first, v.DialogPairs[0].savedFirst);    // axis angle zx
    changed |= Differs(v.DialogPairs[0].second, v.DialogPairs[0].savedSecond);  // axis angle zy
    changed |= Differs(v.ViewFrontalOblique, r.SeenViewFrontalOblique);
    changed |= Differs(v.DialogPairs[1].second, v.DialogPairs[1].savedSecond);  // frontal oblique factor
    changed |= Differs(v.ViewHorizontalOblique, r.SeenViewHorizontalOblique);
    changed |= Differs(v.DialogPairs[2].second, v.DialogPairs[2].savedSecond);  // horizontal oblique factor
    changed |= Differs(v.ViewPerspective, r.SeenViewPerspective);
    changed |= Differs(v.PrincipalPoint.x, r.SeenPrincipalPoint.x);
    changed |= Differs(v.PrincipalPoint.y, r.SeenPrincipalPoint.y);
    changed |= Differs(v.PrincipalPoint.z, r.SeenPrincipalPoint.z);
    changed |= Differs(v.PrincipalDistance, r.SeenPrincipalDistance);
    changed |= Differs(v.HiddenLineMode, r.SeenHiddenLineMode);
    changed |= Differs(v.OutlineOnly, r.SeenOutlineOnly);
    changed |= Differs(v.ViewPlanFront, r.SeenViewPlanFront);
    changed |= Differs(v.ViewFrontSide, r.SeenViewFrontSide);
    changed |= Differs(v.ViewPlanFrontSide, r.SeenViewPlanFrontSide);
    changed |= v.EuropeanArrangement != r.ArrangementSeen;
    return changed;
}

void ResetViewSelection(uint8_t& viewFlag) {
    ViewState& v = view();
    for (uint8_t* flag : {&v.ViewPlan, &v.ViewFront, &v.ViewSide, &v.ViewFrontalOblique, &v.ViewHorizontalOblique,
                          &v.ViewPlanFront, &v.ViewFrontSide, &v.ViewPlanFrontSide, &v.ViewAxonometric,
                          &v.ViewPerspective})
        *flag = 0;
    regenerate().ViewByDirection = 0;
    // Set last, because viewFlag may refer to one of the flags just cleared.
    viewFlag = 1;
}

void InstallRunStopCheck(std::function<StopCheck()> makeCheck) { StopCheckMaker() = std::move(makeCheck); }

StoppableRuns::StoppableRuns() { ++stoppableScopes; }

StoppableRuns::~StoppableRuns() { --stoppableScopes; }

namespace {

// With a first line, the lines from there to the tail are run on top of the existing model. With
// null and ReinterpretPending set, the model is cleared and the whole protocol run. With neither,
// nothing is run, and the display list is rebuilt only if something it depends on has changed.
void Regenerate(Texte* firstLine) {
    ModelState& m = model();
    RegenerateState& r = regenerate();
    // A plain redraw keeps the outcome of the last run, so the redraw after a failure does not
    // wipe out LastRunFailed.
    if (firstLine || m.ReinterpretPending) r.LastRunFailed = r.LastRunStopped = 0;
    if (!m.ProtocolHead) {
        displayServices().clearDrawingImage();
        r.DrawingShaded = 0;
        return;
    }
    r.DrawingIdle = 0;
    IdleOnExit idle;
    if (!Animating()) SetWaitCursor(HourglassCursor);
    m.ErrorCode = 0;
    m.ErrorText.clear();

    const bool changed = ViewSettingsChanged();
    // With this at 0 the protocol editor is reloaded below; a plain redraw leaves a modified
    // editor as it is.
    if (firstLine || m.UndoSnapshotPending || r.BooleanResultPending) r.ProtocolEditorModified = 0;
    const bool rerun = m.ReinterpretPending || firstLine;
    const bool rebuild = changed || !m.DisplayListHead || r.BooleanResultPending || rerun ||
                         objectStore().ObjectsDeleted || r.PointsMoved || m.LastKey == RestoreMarkerKey;
    // The requests are read into locals above and cleared before any work, so that a redraw nested
    // in this one does not carry them out a second time.
    m.ReinterpretPending = 0;
    objectStore().ObjectsDeleted = 0;
    r.PointsMoved = 0;
    const bool booleanDone = r.BooleanResultPending != 0;
    r.BooleanResultPending = 0;
    r.ArrangementSeen = view().EuropeanArrangement;
    if (rebuild) {
        DiscardDisplayList();
        // The central projection waits for the run: its default centre depends on the model.
        if (view().ProjectionType != ProjectionCentral) SetUpProjection();
    }

    Texte* first = firstLine;
    bool stopped = false;
    if (rerun) {
        // The whole protocol is run again over an empty model, not on top of it.
        if (!first) {
            ClearModel();
            first = m.ProtocolHead;
        }
        const RunEnd end = RunLines(first);
        if (end == RunEnd::Failed) return;
        stopped = end == RunEnd::Stopped;
        r.LastRunStopped = stopped ? 1 : 0;
    }
    // Also true when the caller passed the head of the protocol as the first line, in which case
    // the model was not cleared.
    const bool fullRun = rerun && first == m.ProtocolHead;

    SetWaitCursor(ArrowCursor);
    RecordSnapshotWhenDue(booleanDone);
    if (!Animating() && !r.ProtocolEditorModified) displayServices().reloadProtocolEditor();
    // A stopped run skips the check for too few points in RunLines, so it is made here, without an
    // error message.
    if (stopped && (m.PointCount < 2 || !VisibleObjectsRemain())) {  // too little built to draw
        displayServices().clearDrawingImage();
        r.DrawingShaded = 0;
        return;
    }
    if (rebuild && !RebuildDisplayList()) return;

    BorderWidth width;
    DrawLines(width);
    if (!Animating() && displayBuild().RedrawFeedback) ShowModelStatus();
    // A restore is drawn without shading; the list is built anew next time.
    if (m.ErrorCode > 0 || m.LastKey == RestoreMarkerKey) {
        DiscardDisplayList();
        return;
    }
    if (!Shade(width)) return;
    RedrawOverShading(width);
    FinishDrawing(fullRun);
}

}  // namespace

void RegenerateScene(Texte* firstLine) {
    // Read beforehand, because Regenerate clears ReinterpretPending. It also keeps a plain redraw
    // from repeating the message about an earlier stopped run.
    const bool runsLines = firstLine || model().ReinterpretPending;
    Regenerate(firstLine);
    // Said when the drawing is done, whichever way it ended.
    if (runsLines && regenerate().LastRunStopped) TellStoppedRun();
}

}  // namespace kiv

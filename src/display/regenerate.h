#pragma once
// The regenerate-and-redraw driver: the one routine that turns the protocol into
// the picture. It runs newly appended lines through the interpreter, records an
// undo snapshot when one is due, projects the model for the views shown, removes
// hidden lines into the display list and has the window draw the list, the axes
// and the text objects, and shade the faces when asked.

#include <cstdint>
#include <functional>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

struct RegenerateState {
    // Requests read by the driver (and by the shading).
    uint8_t BooleanResultPending = 0;  // a Boolean result waits: rebuild and record a snapshot
    uint8_t ShadingRequested = 0;
    uint8_t FaceColoursChanged = 0;
    uint8_t ObjectColoursChanged = 0;
    uint8_t FillPointsStale = 0;
    uint8_t ProtocolEditorModified = 0;  // the editor holds text not yet run
    uint8_t PointsMoved = 0;             // points moved in place: project and build the drawing anew

    // Results.
    uint8_t DrawingIdle = 1;  // 0 while the driver runs; the drawing area ignores the mouse then
    uint8_t DrawingUpToDate = 0;
    uint8_t DrawingShaded = 0;  // the last redraw filled the faces
    int32_t PreviousAxesMode = 0;
    // The last run of protocol lines failed: a pass stopped, or fewer than two
    // points were left. Drawing failures do not count.
    uint8_t LastRunFailed = 0;
    // The last run was stopped on request: the model holds the objects built
    // before the stop, the protocol all its lines. No failure.
    uint8_t LastRunStopped = 0;

    // Set with a view chosen by a direction rather than by a view command.
    uint8_t ViewByDirection = 0;

    // The view settings as the last rebuild saw them; ViewSettingsChanged
    // compares and updates them. The view angles, axis angles and oblique
    // factors are compared with their saved copies in view().
    uint8_t SeenViewPlan = 0, SeenViewFront = 0, SeenViewSide = 0, SeenViewAxonometric = 0;
    uint8_t SeenViewFrontalOblique = 0, SeenViewHorizontalOblique = 0, SeenViewPerspective = 0;
    uint8_t SeenViewPlanFront = 0, SeenViewFrontSide = 0, SeenViewPlanFrontSide = 0;
    Vector3 SeenPrincipalPoint;
    Extended SeenPrincipalDistance = 0;
    int32_t SeenHiddenLineMode = 0;
    uint8_t SeenOutlineOnly = 0;
    // Updated by the driver only; the arrangement commands set it to the inverse
    // of the new arrangement so that their redraw lays the views out anew.
    uint8_t ArrangementSeen = 0;
};

RegenerateState& regenerate();
// A run of the protocol lets events through; nothing may start inside it.
inline bool RunUnderWay() { return regenerate().DrawingIdle == 0; }
// The start-up state, with the view settings of view() taken as seen: call it
// after the view state is initialised.
void ResetRegenerateState();

// firstLine nil redraws, and runs the whole protocol when ReinterpretPending is
// set; otherwise the protocol runs from firstLine to its tail. The outcome is in
// ErrorCode, ErrorText and the drawing.
void RegenerateScene(Texte* firstLine);

// The check a stoppable run polls for a request to stop; the window's reads
// Esc. A new one is made for each run. None installed: no run stops.
using StopCheck = std::function<bool()>;
void InstallRunStopCheck(std::function<StopCheck()> makeCheck);

// Within its scope a run of RegenerateScene stops when the check asks, before
// an object or between the steps of its build: the lines stay as they were,
// the objects built before the stop are drawn, a snapshot due is recorded, and
// a message says how many objects were not built. Outside, every run goes to
// its end, for callers that take the model built as whole.
class StoppableRuns {
public:
    StoppableRuns();
    ~StoppableRuns();
    StoppableRuns(const StoppableRuns&) = delete;
    StoppableRuns& operator=(const StoppableRuns&) = delete;
};

// True when a watched view setting differs from its copy; updates the copies it
// compares (all but the arrangement).
bool ViewSettingsChanged();

// Clears the ten view flags and ViewByDirection, then sets the given flag, which
// must be one of the view flags of view().
void ResetViewSelection(uint8_t& viewFlag);

}  // namespace kiv

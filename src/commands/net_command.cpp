/*
 * Unfolds the faces of a picked source object into a net. UnfoldNetCommand first gets the source
 * and offers to lay a strip of faces automatically; if that is not taken, it gets a net to extend
 * or a plane for a new one, then lays one face per round of corner picks until Esc. NetRun carries
 * the source, the net and the progress through these rounds, and Step tells the loops whether to
 * go on, ask again or stop. A closing main window is reported as Esc by the pickers, and the
 * command then returns without drawing.
 */
#include "commands/net_command.h"

#include <string>
#include <utility>
#include <vector>

#include "commands/command_framework.h"
#include "commands/glue_tab_commands.h"
#include "commands/net_messages.h"
#include "commands/net_pick.h"
#include "commands/visible_objects.h"
#include "core/failure_message.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "kernel/net_faces.h"
#include "kernel/net_objects.h"
#include "kernel/net_overlap.h"
#include "kernel/net_source_cleanup.h"
#include "kernel/net_strip.h"
#include "kernel/object_registration.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "picking/plane_picker.h"
#include "platform/display_services.h"
#include "platform/failure_window.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr int NoStripMessage = 56, SourceIsNetMessage = 58, NotACornerMessage = 71, OffPlaneMessage = 72,
              NoCommonFaceMessage = 73, NoFacesMessage = 74, InvalidObjectMessage = 78, StripOfferMessage = 224;
constexpr size_t LineOrPointEnding = 4, CancelEnding = 10;
constexpr int TimedOnMainWindow = -1;

constexpr TextPair SourcePrompt{"UNFOLD: select object (source)..", "NETZ:  wähle Objekt (Quelle).."};
constexpr TextPair ExtendQuestion{"Do you want to complete an existing unfolding ?", "bestehendes Netz ergänzen ?"};
constexpr TextPair PlanePrompt{"UNFOLD: select destination plane for the unfolding..",
                               "NETZ: Zielebene (Ort für das Netz) wählen.."};
constexpr TextPair SourceCorner{"WINDING UP: select source P", "NETZ: Urbild P"};
constexpr TextPair SourceCornerEnd{"...", " wählen..."};
constexpr TextPair DestinationCorner{"WINDING UP: select destination Q", "NETZ: Ziel Q"};
constexpr TextPair FirstFacePrompt{"WINDING UP: first facet, select source P1...",
                                   "NETZ:   erste Seitenfläche, Urbild P1 wählen..."};
constexpr TextPair NextFacePrompt{"WINDING UP:  next facet, select source P1...",
                                  "NETZ: nächste Seitenfläche, Urbild P1 wählen..."};
constexpr TextPair CloseHint{"Close: hit <ESC> Key.", "Beenden: <ESC> Taste."};

// Again repeats the same question, while Esc leaves the loop that asks it. A closing main window
// also gives Esc, so callers that must tell the two apart ask NetWindowClosing.
enum class Step { Done, Again, Esc };

// What one run of the command has reached. A laid count of 0 means that the next face is placed
// freely, and together with newNet that the net is still empty and must be removed at the end.
// Faces that an extended net had before the run are not in laidFigures.
struct NetRun {
    Objektdaten* source = nullptr;
    Objektdaten* net = nullptr;
    bool newNet = false;
    int laid = 0;
    std::vector<std::pair<int, NetFigure>> laidFigures;  // the faces laid in this run: source number, figure
};

// ----- the source

Step PickSource(Objektdaten*& source) {
    Preferences& p = prefs();
    if (p.SelectionPreset && pick().PickedObject) {
        // Used up at once: if PrepareSource refuses the preset object, the next round of
        // ChooseSource asks the user instead of taking the same object again without end.
        p.SelectionPreset = 0;
        source = pick().PickedObject;
        return Step::Done;
    }
    uint8_t ok = 0;
    uint16_t key = 0;
    // Set for this one pick and cleared before the result is examined, so no return below can
    // leave it on.
    p.NegativeGroupsPickable = 1;
    PickObject(true, CurrentText(SourcePrompt), source, ok, key);
    p.NegativeGroupsPickable = 0;
    if (NetWindowClosing() || key == PickEscKey) return Step::Esc;
    if (!ok || !source) {
        // Without a key the pick itself missed, which is worth a message; another key just brings
        // the question back.
        if (key == 0) ShowNumberedMessageNear(InvalidObjectMessage, 0, 60);
        return Step::Again;
    }
    return Step::Done;
}

// The source made ready: faces required, coincident elements merged.
Step PrepareSource(Objektdaten* source) {
    if (source->faceCount == 0) {
        ShowMessageNear(MessageText(NoFacesMessage), 0, 60);
        return Step::Again;
    }
    // A single face is left as it is, and the source is stored again just when the merging changed
    // something.
    if (source->faceCount > 1 && MergeCoincidentElements(source)) ConvertToStoredObjectShown(0, source);
    return Step::Done;
}

// Nil on Esc.
Objektdaten* ChooseSource() {
    for (;;) {
        // Reset in each round, so a source refused by PrepareSource is not carried into the next
        // pick.
        Objektdaten* source = nullptr;
        Step step = PickSource(source);
        if (step == Step::Esc) return nullptr;
        if (step == Step::Done) step = PrepareSource(source);
        if (step == Step::Done) return source;
    }
}

// ----- the net

Step PickDestinationPlane(Plane& plane) {
    uint8_t ok = 0;
    uint16_t key = 0;
    Vector3 normal;
    Objektdaten* object = nullptr;
    FaceNode* face = nullptr;
    EdgeUseNode* use = nullptr;
    const std::string prompt = CurrentText(PlanePrompt) + CurrentText(PromptTexts[LineOrPointEnding]) +
                               CurrentText(PromptTexts[CancelEnding]);
    PickPlane(prompt, ok, normal, plane, object, face, use, key);
    if (NetWindowClosing() || key == PickEscKey) return Step::Esc;
    return ok ? Step::Done : Step::Again;
}

// The net to extend, or a new one in a picked plane; false on Esc.
bool ChooseNetOrPlane(NetRun& run, int32_t colourIndex) {
    // With one visible object there is no second one to extend, so the question is skipped and a
    // plane is asked for.
    const bool extend = VisibleObjectCount() > 1 && ConfirmYesNo(CurrentText(ExtendQuestion)) == ConfirmYes;
    if (extend) {
        run.net = PickExistingNet();
        return run.net != nullptr;
    }
    Plane plane;
    Step step = Step::Again;
    while (step == Step::Again) step = PickDestinationPlane(plane);
    if (step == Step::Esc) return false;
    run.net = StartNetObject(plane, colourIndex);
    // Lets EndNetRun take the object away again if no face gets laid; an existing net must never
    // be removed that way.
    run.newNet = true;
    return true;
}

// ----- one face

std::string DigitPrompt(const TextPair& start, int k, const TextPair& end) {
    return CurrentText(start) + std::to_string(k) + CurrentText(end);
}

// Writes the point on Done only, so a miss leaves the placement as it was.
Step PickCorner(const std::string& prompt, Vector3& point) {
    PointNode* vertex = nullptr;
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    PickPoint(prompt, vertex, ok, object, key);
    if (NetWindowClosing() || key == PickEscKey) return Step::Esc;
    if (!ok || !vertex) {
        ShowNumberedMessageNear(NotACornerMessage, 0, 60);
        return Step::Again;
    }
    point = vertex->position;
    return Step::Done;
}

// Free in the plane for the first face of the run, else a corner of the net.
Step PickDestination(const std::string& prompt, const NetRun& run, bool free, Vector3& point) {
    PointNode* vertex = nullptr;
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    // In the free case the picker fills in the point itself, and a vertex is optional; otherwise a
    // vertex is required.
    if (free) PickPointInPlane(prompt, run.net->firstFace->plane, vertex, point, ok, object, key);
    else PickPoint(prompt, vertex, ok, object, key);
    if (NetWindowClosing() || key == PickEscKey) return Step::Esc;
    // A vertex that was hit gives the exact position. It may belong to an object outside the plane
    // of the net, which is why the plane is tested after this line.
    if (ok && vertex) point = vertex->position;
    if (!ok || (!free && !vertex) || !PointInPlane(point, run.net->firstFace->plane)) {
        ShowNumberedMessageNear(OffPlaneMessage, 0, 60);
        return Step::Again;
    }
    return Step::Done;
}

// Runs one question until it is answered or given up; true means answered.
template <class Pick> bool Repeat(Pick pickOnce) {
    Step step = Step::Again;
    while (step == Step::Again) step = pickOnce();
    return step == Step::Done;
}

// The three pairs of corners; false on Esc.
bool PickPlacement(const NetRun& run, NetPlacement& place) {
    // Also true for the first face added to an existing net, which therefore need not touch the
    // faces already there.
    const bool free = run.laid == 0;
    // Pairs the corners by index: a goes to q1, b to q2 and c to q3.
    Vector3* sources[3] = {&place.a, &place.b, &place.c};
    Vector3* images[3] = {&place.q1, &place.q2, &place.q3};
    for (int k = 1; k <= 3; ++k) {
        const std::string sourcePrompt = k > 1 ? DigitPrompt(SourceCorner, k, SourceCornerEnd)
                                         : CurrentText(run.newNet && run.laid == 0 ? FirstFacePrompt : NextFacePrompt);
        if (!Repeat([&] { return PickCorner(sourcePrompt, *sources[k - 1]); })) return false;
        // A later face is fixed by the edge from q1 to q2, so its third image is computed below.
        // The first face of a run takes six picks, later ones five: a, q1, b, q2, c.
        if (k == 3 && !free) break;
        const std::string prompt = DigitPrompt(DestinationCorner, k, SourceCornerEnd);
        if (!Repeat([&] { return PickDestination(prompt, run, free, *images[k - 1]); })) return false;
        displayServices().drawEdgeInAllViews(*sources[k - 1], *images[k - 1], 0, true);
    }
    if (!free) {
        // The third image only tells on which side of the edge the face goes: the side that
        // FreeSideOfNetEdge reports, with -1 standing in for a result of 0.
        const int side = FreeSideOfNetEdge(run.net->firstFace, place.q1, place.q2);
        place.q3 = PointBesideNetEdge(side == 0 ? -1 : side, place.q1, place.q2, run.net->firstFace->plane);
    }
    return true;
}

// The source numbers of the faces of this run that the figure would cover.
std::vector<int> CoveredFaces(const NetRun& run, const NetFigure& figure) {
    std::vector<int> covered;
    for (const auto& [number, laid] : run.laidFigures)
        if (FiguresOverlap(figure, laid)) covered.push_back(number);
    return covered;
}

// The face laid where the picks put it, unless it cannot be moved or would
// cover the net: then the user is told why and nothing is laid.
bool LayPickedFace(NetRun& run, const FaceNode* face, NetPlacement& place) {
    // The ends are computed and tested before the net is touched, so both refusals leave it
    // unchanged.
    const Outcome<std::vector<Vector3>> ends = MovedFaceEnds(face, place);
    if (!ends) {
        ShowFailureNear(ends.failure(), 0, 100);
        return false;
    }
    const Vector3 normal = run.net->firstFace->plane.normal;
    const NetFigure figure = FaceFigure(face, normal, ends.value());
    // Tests against the whole net, including faces from before this run. CoveredFaces knows the
    // faces of this run alone, so its list can be empty here, and the text then names the earlier
    // net instead.
    if (FiguresOverlap(figure, FaceFigure(run.net->firstFace, normal))) {
        const std::string text =
            FaceOverlapText(FaceNumberIn(run.source, face), CoveredFaces(run, figure), OverlapRefusal::PickedFace);
        ShowMessageNear(text, 0, 100);
        return false;
    }
    LayMovedFace(nullptr, face, ends.value(), run.net->firstFace, place, run.net, false);
    // Recorded once the face lies in the net, so a later refusal can name it by its source number.
    run.laidFigures.push_back({FaceNumberIn(run.source, face), figure});
    return true;
}

// False on Esc; a face that cannot be laid is asked for again.
bool LayNextFace(NetRun& run) {
    NetPlacement place;
    BeginPickMode();
    // On Esc the pick mode is still on; EndNetRun ends it.
    if (!PickPlacement(run, place)) return false;
    EndPickMode();
    // The three source corners identify the face, so the user never picks the face itself; null
    // means that no face of the source has all three.
    const FaceNode* face = FindFaceWithThreePoints(run.source, place.a, place.b, place.c);
    const bool laid = face && LayPickedFace(run, face, place);
    if (!face) ShowNumberedMessageNear(NoCommonFaceMessage, 0, 60);
    // Counted before the hint below, which thus appears once per run, after the first face that
    // was laid.
    if (laid) ++run.laid;
    RedrawNetScene();
    // Timed, not modal: the next picks of the command must reach the drawing.
    if (laid && run.laid == 1) ShowMessageNear(CurrentText(CloseHint), TimedOnMainWindow, 60);
    return true;
}

// Settles the net by what was laid: a new one without faces is removed, one that gained faces is
// stored, and an extended one that gained none stays as it was. Glue tabs come last, when the net
// is stored and drawn.
void EndNetRun(const NetRun& run) {
    EndPickMode();
    FreeMarkedSegments();
    if (run.newNet && run.laid == 0) RemoveNetObject(run.net);
    else if (run.laid > 0) ConvertToStoredObjectShown(1, run.net);
    RedrawNetScene();
    if (run.laid > 0) AddGlueTabs(run.net);
}

// A strip net whose faces would overlap is taken out again, naming the first
// face that would cover others; false then.
bool StripLiesFlat(Objektdaten* source, FaceNode* start, Objektdaten* net) {
    const std::vector<const FaceNode*> order = StripOrder(source, start);
    const std::vector<std::pair<size_t, size_t>> overlaps = OverlapsAmongLaidFaces(net, order);
    if (overlaps.empty()) return true;
    // The pairs hold indices into the strip order, not face numbers. With the pairs (1,4), (2,4)
    // and (3,6), later is 4, and the faces at 1 and 2 are listed as covered; the pair with 6 is
    // passed over.
    const size_t later = overlaps.front().second;
    std::vector<int> covered;
    for (const auto& [i, j] : overlaps)
        if (j == later) covered.push_back(FaceNumberIn(source, order[i]));
    RemoveNetObject(net);
    ShowMessageNear(FaceOverlapText(FaceNumberIn(source, order[later]), covered, OverlapRefusal::Strip), 0, 100);
    return false;
}

// The strip net made, registered, drawn and offered glue tabs. False when it
// could not be laid or would overlap itself; the model is then as before.
bool UnfoldStripAutomatically(Objektdaten* source, int32_t colourIndex, FaceNode* start) {
    FreeMarkedSegments();
    const Outcome<Objektdaten*> net = LayStripNet(source, colourIndex, start);
    if (!net) ShowFailureNear(net.failure(), 0, 100);
    // The value is read only after a successful outcome, because && stops at a failed one.
    // StripLiesFlat removes an overlapping net itself, so nothing is left to undo here.
    const bool flat = net && StripLiesFlat(source, start, net.value());
    if (flat) ConvertToStoredObjectShown(1, net.value());
    // Redrawn in the failing case too, so that a net just removed does not stay on the screen.
    ClearDisplayList();
    RegenerateScene(nullptr);
    if (!flat) return false;
    AddGlueTabs(net.value());
    return true;
}

// True when the strip was offered and taken; ok tells whether it was laid.
bool OfferStrip(Objektdaten* source, bool& ok) {
    // Without a start face the user is not asked at all. ok is written only when the offer was
    // accepted, and a true return ends the command even if the laying failed.
    FaceNode* start = nullptr;
    if (!FindStripStartFace(source, start)) return false;
    if (ConfirmYesNo(MessageText(StripOfferMessage)) != ConfirmYes) return false;
    ok = UnfoldStripAutomatically(source, prefs().CurrentColourIndex, start);
    if (!ok) ShowNumberedMessageNear(NoStripMessage, 0, 60);
    return true;
}

}  // namespace

bool UnfoldNetCommand(int32_t colourIndex) {
    BeginPickMode();
    NetRun run;
    run.source = ChooseSource();
    // Asked before anything else, since a closing window also yields a null source but must not
    // lead to the redraw below.
    if (NetWindowClosing()) return false;
    EndPickMode();
    if (run.source) {
        bool ok = false;
        if (OfferStrip(run.source, ok)) return ok;
    }
    if (!run.source || !ChooseNetOrPlane(run, colourIndex)) {
        RedrawNetScene();
        return false;
    }
    // A source with a single face also passes as a net, so the user can pick the same object for
    // both.
    if (run.net == run.source) {
        ShowNumberedMessageNear(SourceIsNetMessage, 0, 100);
        return false;
    }
    FreeMarkedSegments();
    RedrawNetScene();
    // Refused faces also return true and are asked for again; the loop ends on Esc or when the
    // window closes.
    while (LayNextFace(run)) {
    }
    if (NetWindowClosing()) return false;
    EndNetRun(run);
    return run.laid > 0;
}

}  // namespace kiv

/*
 * Builds parallel curves, evolvents or parallel polygons from one picked curve. Each round picks
 * the curve, makes it a sorted chain and then builds from it; the returned step tells the
 * repeating loop whether to stop, ask again or go on. The clicked vertex is copied out of the
 * shared pick state before sorting, since the evolvent starts from it.
 */
#include "commands/offset_commands.h"

#include <optional>
#include <string>

#include "commands/command_framework.h"
#include "commands/command_loop.h"
#include "commands/command_prompts.h"
#include "commands/polygon_face_question.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "dialogs/distance_question.h"
#include "geometry/object_kinds.h"
#include "kernel/object_registration.h"
#include "kernel/offset_objects.h"
#include "picking/pickers.h"
#include "picking/snap_points.h"
#include "platform/failure_window.h"
#include "platform/pick_state.h"
#include "protocol/polygon_normalisation.h"
#include "protocol/project_file_format.h"

namespace kiv {

namespace {

constexpr size_t OffsetCurvePrompt = 24, EvolventPrompt = 25, OffsetPolygonPrompt = 26;

size_t PromptEntry(char kind) {
    if (kind == 'E') return EvolventPrompt;
    return kind == 'Y' ? OffsetPolygonPrompt : OffsetCurvePrompt;
}

// The curve made one sorted chain under its own object text.
bool ReadyAsChain(Objektdaten* object) {
    if (IsSortedPolyline(object)) return true;
    // A negative group number marks a locked group: -3 gives 3 here, and 0 means nothing to
    // unlock. The lock is put back below whether or not the sorting succeeds.
    const int locked = object->group < 0 ? -object->group : 0;
    if (locked) ToggleGroupLock(locked);
    if (object->firstLine != object->lastLine) ConvertToStoredObjectShown(1, object);
    const bool sorted =
        object->firstLine && NormalizePolygonShown(object, HeaderNamePart(object->firstLine->line) + ".dat");
    if (locked) ToggleGroupLock(locked);
    return sorted;
}

struct PickedCurve {
    Objektdaten* object = nullptr;
    std::optional<Vector3> vertex;  // where the click hit a vertex
};

// Esc gives Stop; a miss, a segment or a solid gives Again.
CommandStep PickCurve(char kind, PickedCurve& curve) {
    uint8_t ok = 0;
    uint16_t key = 0;
    // Both flags live in the shared preferences, so they are cleared right after the pick and
    // before any return; left at 1 they would also steer later picks.
    prefs().Pick2DOnly = 1;
    prefs().NegativeGroupsPickable = 1;
    PickObject(true, CommandPrompt(CommandPromptsB[PromptEntry(kind)]), curve.object, ok, key);
    prefs().Pick2DOnly = 0;
    prefs().NegativeGroupsPickable = 0;
    if (key == PickEscKey) return CommandStep::Stop;
    if (!ok || key != 0 || !curve.object) return CommandStep::Again;
    // Two points make a segment and more than one face a solid; neither can be offset here.
    if (curve.object->pointCount <= 2 || curve.object->faceCount > 1) return CommandStep::Again;
    if (pick().PickedPoint) curve.vertex = pick().PickedPoint->position;
    return CommandStep::Built;
}

CommandStep BothSides(char kind, const Objektdaten* object) {
    // Asked once for both sides: an answer of 5 builds at 5 and at -5.
    const std::optional<Extended> d = AskDistance();
    if (!d) return CommandStep::Again;
    if (kind == 'Y') {
        BuildParallelPolygon(object, *d, PolygonFaceWanted, TellAtOnce);
        BuildParallelPolygon(object, -*d, PolygonFaceWanted, TellAtOnce);
    } else {
        BuildOffsetOrEvolvent("P", object, *d, {}, PolygonFaceWanted, TellAtOnce);
        BuildOffsetOrEvolvent("P", object, -*d, {}, PolygonFaceWanted, TellAtOnce);
    }
    return CommandStep::Built;
}

CommandStep OffsetStep(char kind) {
    PickedCurve curve;
    const CommandStep picked = PickCurve(kind, curve);
    if (picked != CommandStep::Built) return picked;
    pick().PickedPoint = nullptr;  // sorting may free it
    if (!ReadyAsChain(curve.object)) return CommandStep::Again;
    if (kind != 'E') return BothSides(kind, curve.object);
    // The evolvent needs a start vertex, so a click elsewhere on the curve asks again.
    if (!curve.vertex) return CommandStep::Again;
    BuildOffsetOrEvolvent("E", curve.object, 1, *curve.vertex, PolygonFaceWanted, TellAtOnce);
    MarkPointCross(*curve.vertex);
    return CommandStep::Built;
}

}  // namespace

void CmdOffsetCurveOrEvolvent(char kind) {
    RunRepeatingCommand([kind] { return OffsetStep(kind); });
}

}  // namespace kiv

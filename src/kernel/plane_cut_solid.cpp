// A solid is cut by two Boolean runs: object minus the cutter gives the part
// on the negative side, copies of both intersected the part on the positive.

#include "kernel/boolean_engine.h"
#include "kernel/new_objects.h"
#include "kernel/plane_cut_parts.h"
#include "kernel/plane_cut_routines.h"

namespace kiv::plane_cut {

namespace {

Objektdaten* BuildCutter(const CutSetting& cut) {
    Vector3 corners[8];
    int i = 0;
    for (const PointNode* p : Walk(cut.firstCorner, cut.lastCorner)) {
        corners[i] = p->position;
        corners[i + 4] = p->position + cut.height * cut.normal;
        ++i;
    }
    return BuildOnPoints("PR4G2", cut, corners, 8, true);
}

}  // namespace

bool CutSolid(CutSetting& cut, PlaneCutResult& result) {
    Objektdaten* cutter = BuildCutter(cut);
    if (!cutter) return false;
    cut.control->begin(PlaneCutPause);
    Objektdaten* cutterCopy = CopyOfObject(*cutter);
    Objektdaten* objectCopy = cutterCopy ? CopyOfObject(*cut.object) : nullptr;
    if (!objectCopy) return false;
    if (cut.options.keepCuttingPlane && !(result.cuttingPlane = BuildPlaneRectangle(cut))) return false;
    Objektdaten* negative = RunOnPair(BooleanDifference, cut.object, cutter, 4, cut.object, *cut.calls);
    if (!negative) return false;
    result.negativePart = negative;
    if (cut.options.sectionFigure)
        if (FaceNode* face = FaceInPlane(negative, cut.plane)) result.sectionFigure = SectionFigureFromFace(face, cut);
    Objektdaten* positive = RunOnPair(BooleanIntersection, cutterCopy, objectCopy, 3, objectCopy, *cut.calls);
    if (!positive) return false;
    result.positivePart = positive;
    return true;
}

}  // namespace kiv::plane_cut

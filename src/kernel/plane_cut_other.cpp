// Any object that is no solid is merged with a rectangle in the plane; one copy
// of the merge then loses the negative side, the other the positive side.

#include <string>

#include "core/list.h"
#include "kernel/boolean_engine.h"
#include "kernel/new_objects.h"
#include "kernel/plane_cut_parts.h"
#include "kernel/plane_cut_routines.h"
#include "protocol/polygon_normalisation.h"
#include "protocol/protocol_append.h"

namespace kiv::plane_cut {

namespace {

// Trims the merged object to the side kept; the name of its object text when
// it is a plane figure or curve, to be normalised once both parts are made.
std::string KeepSide(Objektdaten* part, const CutSetting& cut, int discardedSide) {
    FaceNode* inPlane = part->firstFace ? FaceInPlane(part, cut.plane) : nullptr;
    RemoveRectangleOutlineEdges(part, cut.firstCorner, cut.lastCorner);
    if (inPlane) RemoveCuttingFace(inPlane, part);
    ListEnds<FaceRefEntry> straddling;
    if (part->firstFace) CollectStraddlingFaces(part, cut.plane, straddling);
    RemovePartOnSide(part, cut.plane, discardedSide, straddling);
    FreeList(straddling);
    ClearMarksOfBorderEdges(part);
    StoreUnderNewName(part, CutTell(cut));
    return part->faceCount <= 1 ? protocolComposition().CurrentLine : std::string();
}

void AddSectionEdges(const PlaneCutResult& parts, const CutSetting& cut, PlaneCutResult& result) {
    const Objektdaten* fewer =
        parts.positivePart->edgeCount < parts.negativePart->edgeCount ? parts.positivePart : parts.negativePart;
    bool found = false;
    Objektdaten* section = SectionEdgesObject(fewer, cut.plane, found);
    if (!found) {
        result.noSectionEdges = true;
        return;
    }
    cut.control->begin(PlaneCutPause);
    SettleSectionObject(section, cut);
    result.sectionFigure = section;
}

}  // namespace

bool CutOther(CutSetting& cut, PlaneCutResult& result) {
    Objektdaten* rectangle = BuildPlaneRectangle(cut);
    if (!rectangle) return false;
    if (cut.options.keepCuttingPlane && !(result.cuttingPlane = CopyOfObject(*rectangle))) return false;
    Objektdaten* positive = RunOnPair(BooleanAllIntersections, cut.object, rectangle, 1, cut.object, *cut.calls);
    if (!positive) return false;
    Objektdaten* negative = CopyOfObject(*positive);
    if (!negative) return false;
    cut.control->begin(PlaneCutPause);
    const std::string positiveName = KeepSide(positive, cut, -1);
    cut.control->begin(PlaneCutPause);
    const std::string negativeName = KeepSide(negative, cut, +1);
    if (!positiveName.empty()) NormalizePolygon(positive, positiveName, CutTell(cut));
    if (!negativeName.empty()) NormalizePolygon(negative, negativeName, CutTell(cut));
    result.positivePart = positive;
    result.negativePart = negative;
    if (cut.options.sectionFigure && (positive->firstFace || negative->firstFace)) AddSectionEdges(result, cut, result);
    return true;
}

}  // namespace kiv::plane_cut

#pragma once
// The steps the two ways of cutting share: the look of the extra objects, the
// cutter or rectangle built on the plane, storing a changed object, and a
// Boolean run on two operands.

#include <string>

#include "core/model_records.h"
#include "kernel/plane_cut.h"

namespace kiv::plane_cut {

struct CutSetting {
    Objektdaten* object = nullptr;
    Plane plane;
    PlaneCutOptions options;
    std::string colour;       // of the extra objects
    int32_t lineWidth = 1;    // of the extra objects
    int32_t group = 1;        // the object's, kept: a Boolean run frees the object
    PointNode* firstCorner = nullptr;  // the rectangle on the plane (working points)
    PointNode* lastCorner = nullptr;
    Extended height = 0;
    Vector3 normal;           // unit
    Vector3 centre;           // of the rectangle: inner point of the extra objects
    const RunControl* control = nullptr;
    const BooleanCalls* calls = nullptr;
};

CutSetting PrepareCut(Objektdaten* object, const Plane& plane, const PlaneCutOptions& options);
void FreeCorners(CutSetting& cut);
// What the cut tells the user on the way: its calls' tell.
const Tell& CutTell(const CutSetting& cut);

// A catalogue object (template) with its points replaced by the listed
// positions, registered under a new temporary name.
Objektdaten* BuildOnPoints(const std::string& templateName, const CutSetting& cut, const Vector3* points,
                           int count, bool solid);

// Runs the operation on a then b, the result taking the colour, width and
// group of `look`, as a part of the cut; the result (the object list's tail),
// or nil when an operand was refused (told through calls.tell) or the run
// failed (calls.failed has put the model back).
Objektdaten* RunOnPair(int operation, Objektdaten* a, Objektdaten* b, int kind, const Objektdaten* look,
                       const BooleanCalls& calls);

// The figure made from the face in the plane, in the extra objects' look.
Objektdaten* SectionFigureFromFace(FaceNode* face, const CutSetting& cut);
// Settles a new section object: look, planes, its registration, and the
// centre of a conic through it as inner point.
void SettleSectionObject(Objektdaten* section, const CutSetting& cut);

Objektdaten* BuildPlaneRectangle(const CutSetting& cut);

bool CutSolid(CutSetting& cut, PlaneCutResult& result);
bool CutOther(CutSetting& cut, PlaneCutResult& result);

}  // namespace kiv::plane_cut

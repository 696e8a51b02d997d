#pragma once
// What the cut dialog does, without its window: the plane edits each kind of
// plane leaves, and the OK that reads the plane, checks the chosen object and
// cuts it.

#include <functional>
#include <string>

#include "kernel/plane_cut.h"

namespace kiv {

enum CutPlaneKind { CutPlaneXY = 0, CutPlaneYZ = 1, CutPlaneZX = 2, CutPlaneAny = 3 };

// The texts of the edits a, b, c, d after the kind was chosen, and whether a,
// b and c take input ("?" marks an edit to fill in).
struct PlaneEditTexts {
    std::string a, b, c, d;
    bool coefficientsEnabled = false;
};
PlaneEditTexts EditTextsOfKind(int kind);

struct PlaneCutEntries {
    int kind = CutPlaneXY;
    std::string a, b, c, d;  // the comma rule may rewrite them
    bool worldSystem = false;  // a coordinate plane of the active user system is meant in the world
    PlaneCutOptions options;
    std::function<void()> beforeCut;  // the dialog closes once the cut is sure to run
};

enum class PlaneCutStep { Done, EmptyEdit, BadPlane, NoObject, PlaneMisses, Failed };
struct PlaneCutOutcome {
    PlaneCutStep step = PlaneCutStep::Done;
    int edit = 0;          // 1..4 (a..d): the edit to focus
    std::string message;   // to show beside the dialog
    PlaneCutResult parts;
};

// The plane the entries mean, in world coordinates; false with the edit at
// fault and the text when they mean none.
bool PlaneOfEntries(PlaneCutEntries& entries, Plane& plane, PlaneCutOutcome& outcome);

// Cuts the selected object by the plane of the entries and redraws; a refusal
// changes nothing and the dialog stays open.
PlaneCutOutcome RunPlaneCut(PlaneCutEntries& entries);

}  // namespace kiv

#pragma once
// The dialog that splits an object along a guide curve, without its window:
// the direction fields and choices, the texts the direction choice sets, the
// captions of its own controls and the checks OK makes before the split.

#include <array>
#include <cstdint>
#include <string>

#include "core/model_records.h"
#include "core/vectors.h"
#include "dialogs/dialog_description.h"

namespace kiv {

// The items of the direction group "modell".
enum CurveSplitDirection : int {
    SplitAlongX = 0,
    SplitAlongY = 1,
    SplitAlongZ = 2,
    SplitNormalToPlane = 3,
    SplitAnyDirection = 4,
    SplitLineOfSight = 5,
};

// The fields tx, ty, tz (tags 7, 8, 9), the direction group "modell", the
// section box "CHpoly" and its colour group "RGs"; info message 289.
const DialogDescription& CurveSplitDialog();
inline constexpr int SectionBoxChoice = 1;
inline constexpr int SectionColourChoice = 2;

// The captions of the controls the window adds to the form.
struct CurveSplitCaptions {
    Caption objects{"Obj&ekt", "obj&ect"};
    std::array<Caption, 2> objectItems{{{"letztes", "last"}, {"wählen", "select"}}};
    Caption guidePick{"wähle   Leitkurve", "select   guide curve"};
    Caption keepGuide{"Leitkurve &beibehalten", "&keep guide curve"};
    Caption directionVector{"Richtungsvektor", "vector of direction"};
    Caption extendedSnap{"erw.Punktfang", "ext.snap"};
    Caption guidePrompt{"wähle POLYGON oder KURVE, abbrechen <esc>", "select POLYGON or CURVE, cancel <esc>"};
    Caption planePrompt{"wähle Ebene: wähle KANTE oder 1. PUNKT, abbrechen <esc>",
                        "select a plane: select LINE or 1. POINT, cancel <esc>"};
    Caption vectorPrompt{"wähle STRECKE oder 1.PUNKT", "select LINE SEGMENT or 1.POINT"};
    Caption cutting{"TRENNEN...", "CUTTING..."};
};
const CurveSplitCaptions& curveSplitCaptions();

// The pick label of the direction: the plane or the vector; empty for the
// other items, which pick nothing.
Caption DirectionPickCaption(int item);

// The line of sight is offered only in the single axonometric view.
bool LineOfSightAvailable();
// Minus the view direction, in the active user system unless world.
Vector3 LineOfSight(bool world);
// The texts of tx, ty, tz for a direction.
std::array<std::string, 3> DirectionTexts(const Vector3& d, int decimals);

// A curve that can guide a split: at least 3 points and at most one face.
bool IsGuideCurve(const Objektdaten& object);

// What OK finds wrong before anything is built, in the order of the checks.
enum class CurveSplitEntryCheck { Ready, NoDirection, NoGuide, GuideParallel, NoObject };
// The typed direction, taken from the user system unless world, as a world
// unit vector into `direction` when Ready.
CurveSplitEntryCheck CheckCurveSplitEntries(const Vector3& typed, bool world, const Objektdaten* guide,
                                            const Objektdaten* object, Vector3& direction);

// The object the choice left in the selection, or nil.
Objektdaten* ChosenSplitObject();

}  // namespace kiv

#pragma once
// What the phases of one Boolean run share: the operands in list order, an
// index of each operand's faces by their boxes, the model points by position,
// the Esc test of the loops and how the run has gone so far.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/model_records.h"
#include "core/outcome.h"
#include "core/point_grid.h"
#include "core/pointer_table.h"
#include "geometry/face_box_index.h"
#include "kernel/boolean_contacts.h"
#include "kernel/boolean_volume_bounds.h"

namespace kiv {

// The model points by position, so that a crossing finds the point equal to it
// (the first in list order, as a walk over the global list would) without
// that walk. Points are only added while it is in use.
class ModelPointLookup {
public:
    // Files every point of the global point list.
    void Build();
    // The first point equal to the position (PointsEqual); nil when none.
    PointNode* Find(const Vector3& position) const;
    // Find, or a new point appended to the global point list.
    PointNode* FindOrCreate(const Vector3& position);

private:
    struct CellHash {
        size_t operator()(const GridCell& c) const {
            // Unsigned: far coordinates must wrap, not overflow.
            return static_cast<size_t>(static_cast<uint64_t>(c.x) * 73856093ULL ^
                                       static_cast<uint64_t>(c.y) * 19349663ULL ^
                                       static_cast<uint64_t>(c.z) * 83492791ULL);
        }
    };
    struct Filed {
        uint64_t ordinal;
        PointNode* point;
    };
    void File(PointNode* point);
    // The points there were at Build, in list order, filed once; those added
    // since come after all of them in list order.
    std::vector<PointNode*> built_;
    PointGrid builtGrid_;
    std::unordered_map<GridCell, std::vector<Filed>, CellHash> cells_;
    uint64_t count_ = 0;
};

class OperandBackup;

// How an operand's faces moved in the settling: shifted whole by each shift
// in turn, some then refitted where their corners moved one by one; or
// turned, and the index of its faces is built anew.
struct FaceMoves {
    std::vector<Vector3> shifts;
    AddressSet<FaceNode> refitted;
    bool turned = false;
};

// Whether a run looks for doubts in its result: after it settled contacts, after
// any run, or not at all. A face outside every shell, or a shell that counts
// its corners, edges, faces and holes as no closed surface does, is a doubt;
// so, after settling, are short edges joined across more than the tolerance
// or into a corner beyond the operands as built, and a face holding two edges
// between the same points, which a reader may trace either way. A doubtful
// settled run is refused, any other only noted.
enum class DoubtRule { LookedAtWhenSettled, LookedAt, Ignored };

// How doubtful a result was found, the graver later: faces near the contacts
// that join no closed shell outweigh a corner moved or a face bent a little
// too far, and a doubled seam outweighs both.
enum class Doubt : uint8_t { None, Some, Open, DoubledSeam };

struct BooleanRun {
    int32_t mode = 0;
    const RunControl* control = nullptr;  // nil: the run cannot be stopped and reports nothing
    std::vector<Objektdaten*> operands;  // the object list, in order
    std::vector<FaceBoxIndex> faces;     // one per operand
    // The boxes of the faces of the operands whose faces meet the later ones
    // (GetFaceBounds, in list order), filed with them.
    std::vector<std::vector<BoundingBox>> faceBounds;
    ModelPointLookup points;
    PointerTable<PointNode, bool> pointsToCheck;  // those in the list of points to check
    // Sides (1 inside, -1 outside) of operand corners against the other
    // operand, learnt from edges that neither cross nor touch it.
    PointerTable<PointNode, int> cornerSides;
    // The faces beyond its first and second that bound an operand's edge,
    // where solids touch along it: a piece split off the edge bounds them too.
    std::unordered_map<const EdgeNode*, std::vector<FaceNode*>> furtherFaces;

    // The result's faces may lie as far off their planes as the operands' did:
    // a corner snapped by a transformation, scaled with the operands, is still
    // a corner of the kept face.
    Extended planeTolerance = Epsilon;
    // The factor the operands were scaled by for the run.
    Extended scale = 1;
    // The operands' volumes as built, which bound the result's.
    OperandMeasures operandMeasures;
    // BooleanRunResult::faceTurns, once the result is checked.
    std::vector<uint8_t> faceTurns;
    // The program's point tolerance at the run's scale: closer is one place.
    Extended PointTolerance() const { return Epsilon * scale; }

    int32_t intersectionEdgeCount = 0;
    bool flushContact = false;  // flush faces or touching edges were met
    ContactWays settledBy = 0;  // the ways the contacts were settled
    // The operand that settles first by rule settles second; and whether
    // both have contacts to settle, so that which goes first may matter.
    bool otherFirst = false, firstMatters = false;
    // How many tolerances a contact may lie and a corner move: one, but for a last try.
    Extended settlingReach = 1;
    // A last try settles more loosely: a face over two edges of the other at
    // different levels rests on the first, and a turn may let go of touches;
    // the very last, a face flush on a face of the other rests on its plane.
    bool looseSettling = false, facePlanesFirst = false;
    DoubtRule doubts = DoubtRule::LookedAtWhenSettled;
    Doubt doubt = Doubt::None;  // as the result was found when looked at
    // The operands as the protocol built them, once the settling moved a corner.
    const OperandBackup* asBuilt = nullptr;
    // Where the contacts within the tolerance lay, widened by twice it: a
    // result's doubts are looked for there.
    std::vector<BoundingBox> contactBoxes;
    std::optional<Failure> failure;  // the first failure; the phases stop at it

    // Takes the mode, collects the operands, settles their contacts in the
    // ways given (keeping them as they were in `unsettled` when given and a
    // move stands) and files their faces and the model's points.
    void Prepare(int32_t runMode, ContactWays settling = EveryContactWay, OperandBackup* unsettled = nullptr);
    // Files the operand's faces again (after faces were removed).
    void IndexFaces(size_t operand);
    // The operand's box and the index of its faces after the settling moved them.
    void FollowFaceMoves(size_t operand, const FaceMoves& moves);
    // Fills furtherFaces for the operands.
    void FileFurtherFaces();
    // True once the control asked the run to stop.
    bool EscapeRequested();
    bool Cancelled() const { return cancelled_; }
    bool Failed() const { return failure.has_value(); }
    // Keeps the first failure only: a later one is a consequence of it.
    void Fail(Failure f);
    void Begin(int step) const;
    void Report(int percent) const;

private:
    bool cancelled_ = false;
};

// Whether the boxes of two objects are apart by more than the margin on some axis.
bool ObjectBoxesApart(const Objektdaten* a, const Objektdaten* b, Extended margin = Epsilon);

// A new edge use carrying the mark byte, appended to the face's list.
void AppendEdgeUse(FaceNode* face, EdgeNode* edge, uint8_t mark);

}  // namespace kiv

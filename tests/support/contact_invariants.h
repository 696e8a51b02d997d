#pragma once
// Two operands in contact judged by what needs no outside answer: all four
// operations as the command runs them, each result a closed solid with every
// corner near an edge of the operands as built, a refusal only of a thin
// intersection, each volume within the bounds its operation sets, and
// vol(A u B) + vol(A n B) = vol(A) + vol(B),
// vol(A - B) = vol(A) - vol(A n B) and vol(B - A) = vol(B) - vol(A n B), each
// to the tolerance times the operands' area; and, where asked, the same solid
// from each operation whichever operand was made first.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/model_records.h"
#include "support/boolean_cases.h"
#include "support/contact_scenes.h"

namespace kiv::test {

// Faces: a result's triangles, its STL file or its information wrong.
enum class Verdict { Pass, Refused, WrongMessage, Unsound, Volume, FarCorner, Unbuilt, Order, Faces };
constexpr size_t VerdictCount = 9;

// A volume in a fault's text, to nine digits.
std::string VolumeNumber(Extended x);

// One word, for files of verdicts.
const char* VerdictWord(Verdict v);
// What the failures of a kind are, for a summary.
const char* VerdictName(Verdict v);

struct ContactCase {
    Verdict verdict = Verdict::Pass;
    std::string text;  // every fault found
    bool closed = false;  // a result that is a closed solid, whose volume counts
    Extended volume = 0;
    bool made = false;  // a result came out
    bool outOfBounds = false;  // closed, of a volume no result of its operation may have
    ShapeCounts counts;
    std::vector<Vector3> corners;
    // Notes a fault; the verdict is the first.
    void Fault(Verdict v, const std::string& what);
};

struct ContactPair {
    OperandSource first, second;
    bool thin = true;  // their common part is too thin to be a solid and may be refused
    Extended planeTolerance = PointTolerance;  // how far a face of a result may be bent
};

// A look at each result while it stands: the next run clears the model.
using ResultLook = std::function<void(size_t operation, Objektdaten& result, ContactCase& verdict)>;

// A closed result of the operation on operands of the volumes given must
// hold the larger operand and no more than both (union), no more than the
// smaller (intersection), or lie between the first less all of the second and
// the first (difference), to the tolerance times the operands' area: a fault
// noted on it where it does not.
void JudgeVolumeBounds(ContactCase& c, const Operation& op, const Extended (&volumes)[2], Extended area);

// The identities held against the results in the order of `Operations`, of
// operands of the volumes given: a fault noted on each result off its own.
// A refused or unsound intersection counts as empty; where every closed
// result but the intersection misses its identity, the intersection is the
// wrong one.
void JudgeVolumeIdentities(std::array<ContactCase, 4>& cases, const Extended (&volumes)[2], Extended area);

// The operations in the order of `Operations`; with `bothOrders` each again,
// the other operand made first, which must give the same solid.
std::vector<ContactCase> RunContactCases(const ContactPair& pair, const ResultLook& look = {},
                                         bool bothOrders = false);
// The name of case i of RunContactCases.
std::string CaseName(size_t i);

}  // namespace kiv::test

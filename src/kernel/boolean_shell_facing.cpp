/*
 * Judges whether the shells of a Boolean result face the right way, and works out which planes to
 * turn. Both rest on the same data: per face a shell index, negative for none, and whether its
 * plane goes against that shell; per shell a signed facing, 0 while unknown. Corner boxes stand in
 * for true containment, so a shell in another's box is only a possible cavity: CheckShellFacing
 * lets it pass and ShellTurns gives no answer.
 */
#include "kernel/boolean_shell_facing.h"

#include "core/list.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_result_check.h"

namespace kiv {

namespace {

bool Within(const BoundingBox& inner, const BoundingBox& outer, Extended margin) {
    return inner.xMin >= outer.xMin - margin && inner.xMax <= outer.xMax + margin &&
           inner.yMin >= outer.yMin - margin && inner.yMax <= outer.yMax + margin &&
           inner.zMin >= outer.zMin - margin && inner.zMax <= outer.zMax + margin;
}

// Whether the planes of a shell whose planes agree face into its volume.
bool FacesIn(const FaceShells& shells, size_t shell, uint8_t against) {
    // A facing above 0 with a plane against the shell, or below 0 with one that agrees, faces in.
    return shells.facesOut[shell] != 0 && (shells.facesOut[shell] > 0) == (against != 0);
}

}  // namespace

std::vector<BoundingBox> ShellBoxes(const std::vector<FaceNode*>& faces, const FaceShells& shells) {
    std::vector<BoundingBox> boxes(static_cast<size_t>(shells.count));
    for (size_t f = 0; f < faces.size(); ++f) {
        if (shells.shell[f] < 0) continue;
        for (const EdgeUseNode* use : Walk(faces[f]->firstEdgeUse, faces[f]->lastEdgeUse))
            if (use->edge && use->edge->startPoint && use->edge->endPoint) {
                IncludeInBox(boxes[static_cast<size_t>(shells.shell[f])], use->edge->startPoint->position);
                IncludeInBox(boxes[static_cast<size_t>(shells.shell[f])], use->edge->endPoint->position);
            }
    }
    return boxes;
}

// Equal boxes lie within each other, so both shells count as within another.
bool ShellWithinAnother(const std::vector<BoundingBox>& boxes, size_t shell, Extended margin) {
    for (size_t t = 0; t < boxes.size(); ++t)
        if (t != shell && Within(boxes[shell], boxes[t], margin)) return true;
    return false;
}

Status CheckShellFacing(int32_t mode, const std::vector<FaceNode*>& faces, const FaceShells& shells,
                        const std::vector<uint8_t>& asGiven, Extended tolerance) {
    if (mode != BooleanUnion && mode != BooleanIntersection) return Done{};
    // Per shell: the turn of its first face asked, 2 while none is.
    std::vector<uint8_t> turn(size_t(shells.count), 2);
    for (size_t f = 0; f < faces.size(); ++f) {
        const int32_t s = shells.shell[f];
        if (s < 0 || !asGiven[f] || shells.facesOut[size_t(s)] == 0) continue;
        if (turn[size_t(s)] == 2) turn[size_t(s)] = shells.against[f];
        else if (turn[size_t(s)] != shells.against[f]) return Fail(Fault::NoResult, NoSolidMessage);
    }
    const std::vector<BoundingBox> boxes = shells.count > 1 ? ShellBoxes(faces, shells) : std::vector<BoundingBox>{};
    // A turn of 2 must be passed over first, since FacesIn would take it for 1.
    for (size_t s = 0; s < size_t(shells.count); ++s)
        if (turn[s] != 2 && FacesIn(shells, s, turn[s]) && !(shells.count > 1 && ShellWithinAnother(boxes, s, tolerance)))
            return Fail(Fault::NoResult, NoSolidMessage);
    return Done{};
}

std::vector<uint8_t> ShellTurns(const std::vector<FaceNode*>& faces, const FaceShells& shells, Extended tolerance) {
    // A lone shell has no other answer to fall back on, so even an empty one is final.
    if (std::vector<uint8_t> one = OneShellTurns(shells); !one.empty() || shells.count < 2) return one;
    // Past this loop each face has a valid shell index, which the turning below relies on.
    for (size_t f = 0; f < shells.shell.size(); ++f)
        if (shells.shell[f] < 0 || shells.facesOut[size_t(shells.shell[f])] == 0) return {};
    const std::vector<BoundingBox> boxes = ShellBoxes(faces, shells);
    // A cavity's planes rightly face into the volume it bounds, so turning by facing alone could
    // spoil them.
    for (size_t s = 0; s < size_t(shells.count); ++s)
        if (ShellWithinAnother(boxes, s, tolerance)) return {};
    std::vector<uint8_t> turns(shells.against);
    // With the facing below 0, against 1 becomes 0 and 0 becomes 1; above 0 it stays. The result
    // is 1 just where FacesIn holds.
    for (size_t f = 0; f < turns.size(); ++f) turns[f] ^= uint8_t(shells.facesOut[size_t(shells.shell[f])] < 0);
    return turns;
}

}  // namespace kiv

#pragma once
// A face's boundary may pass a corner more than once: separate regions of the
// face touch there, a sliver is cut into it up to there, a hole touches its
// outline there. More than two boundary edges of the face end at such a
// corner; which of them go on into one another follows from their order
// around the corner and from which angles between them lie inside the face.

#include <utility>
#include <vector>

#include "core/model_records.h"
#include "core/small_geometry.h"

namespace kiv {

// Parity of the crossings of a ray from the point with the boundary edges
// among the uses.
bool InsideBoundary(const FacePlanePoint& point, const std::vector<EdgeUseNode*>& uses, const Vector3& normal);

// A face's region round a corner between two of its boundary edges there:
// from `start`, `sweep` radians counterclockwise in the coordinates
// OnFacePlane gives for `normal`.
struct CornerSector {
    Extended start = 0, sweep = 0;
    Extended reach = 0;  // how far a probe from the corner meets no other edge of the face
};
// False where the region or the face there is too thin to probe.
bool SectorAtCorner(const FaceNode* face, const PointNode* corner, const EdgeNode* e1, const EdgeNode* e2,
                    const Vector3& normal, CornerSector& sector);

// As PairUsesAtCorner, for a face's boundary edges each listed once (indices
// into edges); `acrossOutside`: the pairs that bound one sector outside the
// face together instead.
bool PairEdgesAtCorner(const PointNode* corner, const std::vector<int>& atCorner,
                       const std::vector<const EdgeNode*>& edges, const Vector3& normal,
                       std::vector<std::pair<int, int>>& pairs, bool acrossOutside = false,
                       const FaceNode* face = nullptr);

// The uses ending at the corner (indices into faceUses) in pairs that bound
// one region together; a sliver cut into the face between two of them, too
// thin to probe, lies outside it as its neighbours lie inside. False when the
// corner is not clear (an odd number of boundary edges, two in one direction,
// no sector to probe, the face itself too thin to probe there): then they all
// stay together. Given the face, two of its edges leaving the corner in one
// direction bound a slit of no width where their other faces tell them apart:
// each goes with the side of the slit its other face leans to.
bool PairUsesAtCorner(const PointNode* corner, const std::vector<int>& atCorner,
                      const std::vector<EdgeUseNode*>& faceUses, const Vector3& normal,
                      std::vector<std::pair<int, int>>& pairs, const FaceNode* face = nullptr);

// How a face's boundary goes on at each end of each of its uses: for end k % 2
// of use k / 2, onward[k] is the end of the use it goes on by, the other use
// at a corner of two, the use bounding the same corner of the face at a
// corner passed more than once. The buffers are kept from face to face.
struct UseEndLinks {
    std::vector<int> onward;
    bool passedTwice = false;  // some corner is passed more than once
    std::vector<std::pair<const PointNode*, int>> ends;
    std::vector<int> atCorner;
    std::vector<const EdgeNode*> edges;
    std::vector<std::pair<int, int>> pairs;
};

// Links the ends of the face's boundary uses; false when an edge of one has no
// length, or a corner joins an odd number of them or is not clear, or a
// corner passed more than once is passed twice along one edge: a seam the
// face holds, whose sides the boundary alone does not tell.
bool LinkUseEnds(const FaceNode* face, const std::vector<EdgeUseNode*>& uses, UseEndLinks& links);

}  // namespace kiv

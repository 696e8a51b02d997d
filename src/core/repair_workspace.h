#pragma once
// An object's records laid out for the repair passes, each family in stretch
// order by place. Each operation does what the editing primitive named at it
// does, with one difference: a removed record is only marked, and Finish (or
// the destructor) takes every marked record out of the stretches and the
// global lists in one walk and frees it. A removal then costs its own work
// instead of walks along the object and the global lists; what the primitives
// change besides the lists (face boundaries and their edge counts, face slots,
// edge ends, the convex and modelled marks) changes at once. In between, the
// object's stretches still hold the marked records: only the workspace may be
// asked about the object until it has finished.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/model_records.h"
#include "core/node_places.h"

namespace kiv {

class RepairWorkspace {
public:
    explicit RepairWorkspace(Objektdaten* object);
    ~RepairWorkspace() { Finish(); }
    RepairWorkspace(const RepairWorkspace&) = delete;
    RepairWorkspace& operator=(const RepairWorkspace&) = delete;

    const std::vector<PointNode*>& points() const { return points_; }
    const std::vector<EdgeNode*>& edges() const { return edges_; }
    const std::vector<FaceNode*>& faces() const { return faces_; }
    // Non-zero at the places of the records removed.
    const std::vector<uint8_t>& pointsRemoved() const { return pointRemoved_; }
    const std::vector<uint8_t>& edgesRemoved() const { return edgeRemoved_; }
    const std::vector<uint8_t>& facesRemoved() const { return faceRemoved_; }

    // The point's place counting from 1, as IndexOf in the object's points; 0
    // for a point the object does not hold (any more).
    long PointIndex(const PointNode* point);

    // DeleteObjectEdge.
    void DeleteEdge(size_t place);
    // DeleteEdge at each place in order, each face of the object losing its
    // uses of them in one walk instead of one walk per edge.
    void DeleteEdges(const std::vector<size_t>& places);
    // RedirectEdgePoints; the places of the edges it moved.
    std::vector<size_t> RedirectEdgePoints(PointNode* keep, PointNode* drop);
    // RemoveObjectPoint: refused while an edge uses the point.
    bool RemovePoint(PointNode* point);
    // MergeDuplicateEdge.
    void MergeDuplicateEdge(size_t keep, size_t drop);
    // RemoveObjectFaces with a face: true when it was removed.
    bool RemoveFace(size_t place);

    // The face's place; NotHeld for a face the object does not hold (any more).
    size_t FacePlace(const FaceNode* face);
    // The uses of `from`'s boundary, except those of `kept`, go in order to the
    // end of `to`'s boundary, and their edges name `to` instead of `from`.
    void MoveFaceUses(FaceNode* from, FaceNode* to, const EdgeNode* kept);
    // The face goes, no edge of the object naming it any more; unlike
    // RemoveFace, the convex and modelled marks stay. A face the object does
    // not hold only loses the names.
    void DropFace(FaceNode* face);
    static constexpr size_t NotHeld = SIZE_MAX;

    void Finish();

private:
    using Places = std::vector<std::vector<uint32_t>>;

    size_t PointPlace(const PointNode* point);
    size_t EdgePlace(const EdgeNode* edge);
    const std::vector<uint32_t>& EdgesAt(PointNode* point);
    std::vector<uint32_t>& FacesUsing(size_t edge);
    std::vector<uint32_t>& EdgesNaming(size_t face);
    void ReplaceEdgeInFaces(size_t keep, size_t drop);

    Objektdaten* object_;
    std::vector<PointNode*> points_;
    std::vector<EdgeNode*> edges_;
    std::vector<FaceNode*> faces_;
    std::vector<uint8_t> pointRemoved_, edgeRemoved_, faceRemoved_;
    size_t facesLeft_ = 0;
    // Built when first needed. Each holds at least every true entry; the
    // callers check an entry against the records.
    bool edgesAtBuilt_ = false, facesUsingBuilt_ = false, edgesNamingBuilt_ = false;
    NodePlaces<PointNode> pointPlace_;
    NodePlaces<FaceNode> facePlace_;
    NodePlaces<EdgeNode> edgePlace_;
    std::unordered_map<const PointNode*, std::vector<uint32_t>> edgesAt_;  // edges ending at a point
    Places facesUsing_;   // by edge: the faces whose boundary uses it
    Places edgesNaming_;  // by face: the edges whose face slots name it
};

}  // namespace kiv

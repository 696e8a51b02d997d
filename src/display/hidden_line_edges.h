#pragma once
// The drawing of one edge in a hidden-line pass: its image split where it
// crosses the images of face edges and where it passes through a face of
// another object, each piece seen or hidden as its middle is. The drawing reads
// the scene and the model and writes only its steps and its own working
// memory, so that several threads may draw edges of one scene at once.

#include <cstdint>
#include <vector>

#include "display/hidden_line_entries.h"
#include "display/hidden_line_scene.h"

namespace kiv {

struct ViewState;

// A crossing of the edge's image with the image of a face edge, or (no face
// edge) the image of the point where the edge passes through a face, at along
// in space. Order keeps the order in which the faces and their uses were met,
// for crossings at equal s.
struct ImageCrossing {
    Extended s;
    uint64_t order;
    EdgeNode* faceEdge;
    Extended along = 0;
};

// Working memory of one thread, kept from pass to pass; on a cache line of its
// own, as the threads write their own memory all the time.
struct alignas(64) EdgeScratch {
    // Sized for the scene.
    void Reset(const HiddenLineScene& scene);
    uint32_t NextStamp();

    std::vector<uint32_t> faceStamps;       // the edge test that looked at the face last
    std::vector<uint32_t> objectVisited;    // the edge test that looked at the object last
    std::vector<uint32_t> objectCandidate;  // the edge test whose faces the object offers
    std::vector<ImageCrossing> crossings;
    uint32_t stamp = 0;
};

// True when MarkContourEdge would give the edge the contour kind.
bool SeenAsContour(const EdgeNode* edge, const FaceNode* face1, const FaceNode* face2);

// An edge's line in the wire frame: the images of its ends and its width.
struct WireLine {
    const Vector2* a;
    const Vector2* b;
    int32_t width;
};

// False when the edge draws no line in the wire frame of objects of this width.
bool WireFrameLine(const EdgeNode* edge, int32_t objectWidth, bool outlineOnly, WireLine& line);

class EdgeDrawer {
public:
    EdgeDrawer(const HiddenLineScene& scene, EdgeScratch& scratch);

    // Writes the edge's steps and where they end.
    void Draw(const SceneEdge& item, EntryRecorder& out);

private:
    struct EdgeFrame {
        EdgeNode* edge;
        Vector2 a, b;        // images of the ends
        Vector3 pa, pb;      // the ends in space
        int32_t width;
        // The pieces walked so far.
        Vector3 previous;
        Vector2 previousImage;
        int previousVisibility = 1;
        bool firstPiece = true;
    };

    int FrontOf(const EdgeFrame& f) const;
    void DrawPieces(EdgeFrame& f, int32_t own, bool backFaceTest, int front);
    void CollectCrossings(const EdgeFrame& f, int32_t own, bool backFaceTest, int& front);
    void OfferObjects(const EdgeFrame& f, const ImageBox& box, int32_t own, uint32_t stamp, bool& ownOffered,
                      int& front);
    void TestFace(const EdgeFrame& f, const ImageBox& box, int32_t k, int32_t own);
    void SplitAtCrossing(EdgeFrame& f, const ImageCrossing* crossing);
    int Visibility(const Vector3& point, const EdgeNode* edge, const Vector2& fallback);
    Vector3 CentralSplitPoint(const EdgeFrame& f, const EdgeNode* faceEdge, Extended s) const;

    const HiddenLineScene& scene_;
    const ViewState& v_;
    EdgeScratch& scratch_;
    EntryRecorder* out_ = nullptr;
    bool lookedForFaces_ = false;
};

}  // namespace kiv

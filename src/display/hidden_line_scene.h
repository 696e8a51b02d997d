#pragma once
// What the edge tests of a hidden-line pass read and none of them changes: the
// faces and objects of the visible geometry with their image boxes in grids,
// the edges in drawing order and the settings of the pass. Built on the calling
// thread before the edges are drawn.

#include <cstdint>
#include <vector>

#include "core/model_records.h"
#include "display/box_grid.h"
#include "display/face_use_grid.h"

namespace kiv {

struct SceneFace {
    FaceNode* face;
    int32_t object;
    int32_t useGrid = -1;  // its FaceUseGrid, for a face of many corners
};

struct SceneObject {
    Objektdaten* object = nullptr;
    int32_t colour = 1;        // of the object's entries
    bool everyCornerSeen = true;
    ImageBox image;            // the image of the bounding box
    Extended nearest = 0;      // the largest depth of a bounding-box corner
};

struct SceneEdge {
    EdgeNode* edge;
    int32_t object;
};

struct HiddenLineScene {
    // The objects, and with lookForFaces their faces and grids; with listEdges
    // the edges in drawing order.
    void Build(bool lookForFaces, bool listEdges);

    std::vector<SceneFace> faces;
    std::vector<ImageBox> faceBoxes;
    std::vector<SceneObject> objects;
    std::vector<ImageBox> objectBoxes;
    std::vector<SceneEdge> edges;
    std::vector<FaceUseGrid> useGrids;
    BoxGrid faceGrid, objectGrid;
    int mode = -1;
    bool outlineOnly = false;
    bool central = false;
    bool single = false;
    bool perspective = false;
    // A listed edge keeps the contour kind from before the pass.
    bool contourBefore = false;
};

// An object drawn by the pass.
bool IsGeometry(const Objektdaten* object);

}  // namespace kiv

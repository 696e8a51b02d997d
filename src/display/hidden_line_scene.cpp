/*
 * Gathers the visible geometry into flat arrays that a drawing pass can read by index instead of
 * walking the model's lists. Build fills them in one walk over the object list, then builds the
 * two grids from the collected boxes and copies the view settings. Faces and edges refer to their
 * object by its position in objects, and a face's box has the same position in faceBoxes as the
 * face in faces.
 */
#include "display/hidden_line_scene.h"

#include <cmath>

#include "core/colour_text.h"
#include "core/list.h"
#include "core/model_state.h"
#include "display/projection.h"
#include "display/view_culling.h"
#include "display/view_state.h"

namespace kiv {

namespace {

// The colour of an object's entries: never 0, negative for objects without faces.
int32_t EntryColour(const Objektdaten* object) {
    int32_t colour = ColourFromText(object->colourName);
    if (colour == 0) colour = 1;
    return object->firstFace ? colour : -colour;
}

SceneObject ObjectSlot(Objektdaten* object, bool lookForFaces) {
    SceneObject slot;
    slot.object = object;
    slot.colour = EntryColour(object);
    if (!lookForFaces) return slot;
    ImageBox& image = slot.image;
    slot.everyCornerSeen = ObjectBoxImage(object, image.minX, image.minY, image.maxX, image.maxY);
    slot.nearest = NearestBoxCornerDepth(object);
    return slot;
}

}  // namespace

bool IsGeometry(const Objektdaten* object) { return object->visible != 0 && !object->textData; }

void HiddenLineScene::Build(bool lookForFaces, bool listEdges) {
    // Has to run before the walk, which copies the image bounds stored in each face into
    // faceBoxes.
    if (lookForFaces) StoreOwedFaceImageBoxes();
    ModelState& m = model();
    faces.clear();
    faceBoxes.clear();
    objects.clear();
    objectBoxes.clear();
    edges.clear();
    useGrids.clear();
    contourBefore = false;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (!IsGeometry(object)) continue;
        // Taken before the push, so it is the new slot's own position. Skipped objects use up no
        // index: a pass that walks the list again with IsGeometry and counts the hits arrives at
        // the same slots.
        const int32_t index = static_cast<int32_t>(objects.size());
        objects.push_back(ObjectSlot(object, lookForFaces));
        if (listEdges)
            for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
                edges.push_back({edge, index});
                if (edge->kind == EdgeContour) contourBefore = true;
            }
        if (!lookForFaces) continue;
        const SceneObject& slot = objects.back();
        // An object with a corner that has no image is never beside an edge.
        objectBoxes.push_back(slot.everyCornerSeen ? slot.image : ImageBox{-INFINITY, -INFINITY, INFINITY, INFINITY});
        for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
            faces.push_back({face, index});
            // The face keeps a position in useGrids, not a pointer, as the vector may move its
            // elements while it grows. Other faces stay at -1.
            if (Length(face->firstEdgeUse, face->lastEdgeUse) > FaceUseGrid::ManyUses) {
                faces.back().useGrid = static_cast<int32_t>(useGrids.size());
                useGrids.emplace_back(face);
            }
            faceBoxes.push_back({face->imageMinX, face->imageMinY, face->imageMaxX, face->imageMaxY});
        }
    }
    faceGrid.Build(faceBoxes, true);
    objectGrid.Build(objectBoxes);
    const ViewState& v = view();
    mode = v.HiddenLineMode;
    outlineOnly = v.OutlineOnly != 0;
    central = CentralProjectionActive();
    single = objects.size() == 1;
    perspective = v.ViewPerspective != 0;
}

}  // namespace kiv

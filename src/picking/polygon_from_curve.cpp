/*
 * Picks the object under a pixel and copies its point chain into a polygon lying in the image
 * plane. The plane is worked out first, then a transformed object is written to a file of its own
 * and its definition normalised, and only after that are the points copied. The copies are new
 * nodes owned by the caller's list.
 */
#include "picking/polygon_from_curve.h"

#include <string>

#include "core/message_catalogue.h"
#include "display/view_culling.h"
#include "display/view_state.h"
#include "geometry/curve_chains.h"
#include "picking/click_search.h"
#include "picking/click_snap.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"
#include "protocol/definition_replacement.h"
#include "protocol/object_text_writer.h"
#include "protocol/polygon_normalisation.h"
#include "protocol/project_file_format.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

Objektdaten* CurveAtPixel(int32_t x, int32_t y) {
    pick().SnapToEdges = 0;
    int32_t button = LeftButton;
    uint16_t key = 0;
    EdgeNode* edge = nullptr;
    PointNode* nearEnd = nullptr;
    PointNode* farEnd = nullptr;
    Objektdaten* object = nullptr;
    PickEdgeAtClick(SearchAtPixel, x, y, button, edge, nearEnd, farEnd, object, key);
    return object;
}

// A transformed curve is kept as it now lies, under a new temporary name.
void FreezeTransformedCurve(Objektdaten* object) {
    if (object->firstLine == object->lastLine) return;
    std::string& line = protocolComposition().CurrentLine;
    // line refers to the shared CurrentLine, so the new name already stands there when
    // ReplaceDefinitionByFileReference runs, which gets no name as an argument.
    line = TempObjectName(NewTempNumber()) + ".DAT";
    ReplaceDefinitionByFileReference(object, object->colourName);
    WriteObjectFile(line, object);
    ShowMessageNear(MessageText(225) + "\n" + line, 0, 0);
}

}  // namespace

bool TakeCurveAtPixel(int32_t x, int32_t y, OwnedList<PointNode>& nodes, uint8_t& convex) {
    Objektdaten* object = CurveAtPixel(x, y);
    if (!object) return false;
    // Cleared only after a hit: on a miss the caller keeps its nodes, and FinishPolygon then goes
    // on with the point clicked.
    nodes.Clear();
    Plane plane;
    int32_t notPlane = 0;
    PlaneOfPointList({object->firstPoint, object->lastPoint}, plane, notPlane);
    FreezeTransformedCurve(object);
    // This way out returns true with nodes empty and convex unchanged.
    if (!object->firstLine || !NormalizePolygonShown(object, HeaderNamePart(object->firstLine->line) + ".dat"))
        return true;
    const Vector3 direction = view().ViewDirection;
    for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) {
        PointNode* node = NewNode<PointNode>();
        node->position = p->position + PointDepth(p->position) * direction;
        node->projected = ImageOf(node->position);
        nodes.Append(node);
    }
    // Points that do not share a plane count as not convex without a test.
    convex = notPlane ? 0 : static_cast<uint8_t>(IsPlaneCurveConvex(true, plane, nodes));
    return true;
}

}  // namespace kiv

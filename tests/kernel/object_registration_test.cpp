/*
 * Turns modelled objects into stored ones and watches what that does to the protocol, then brings
 * a polygon's face in line with its points. The conversion tests build an object from protocol
 * lines or from a point list, call ConvertToStoredObject and compare the object's firstLine and
 * lastLine with the protocol list held in model(). The first of them also replays the protocol to
 * show that the reference line brings back the edited points. The face tests call SyncPolygonFace
 * on closed and open chains, in one case again after a corner has moved.
 */
#include "kernel/object_registration.h"

#include <gtest/gtest.h>

#include "core/colour_text.h"
#include "core/object_text_cache.h"
#include "core/text_case.h"
#include "display/undo_history.h"
#include "kernel/polyline_objects.h"
#include "support/modelling_fixture.h"
#include "support/protocol_lines.h"

namespace kiv::test {
namespace {

// The first point is repeated at the end, which closes the chain: five entries for four corners.
const std::vector<Vector3> Square{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}};

class ObjectRegistrationTest : public HeadlessModelTest {
protected:
    Objektdaten* Polygon(const std::vector<Vector3>& points, int32_t faceMode) {
        const Arrays a = ArraysOf(points);
        return CreatePolylineObject(faceMode, "rot", 1, "", false, nullptr, nullptr, a.x, a.y, a.z);
    }
};

TEST_F(ObjectRegistrationTest, AnEditedObjectBecomesOneReferenceLineAtTheHead) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt"}));
    ASSERT_TRUE(RunProtocolLines({"W blau,1,Projekt", "  S(2,2,2)", "  T(5,0,0)"}));
    // The cube's definition has three lines, W with its S and T lines. They leave the protocol and
    // one reference takes their place, hence - 3 + 1 below.
    const int32_t linesBefore = model().ProtocolLineCount;
    Objektdaten* cube = model().ObjectListTail;
    cube->firstPoint->position = {-1, -1, -1};  // an edit the definition lines do not know
    const std::vector<Vector3> edited = PointsOf(*cube);

    ConvertToStoredObject(0, cube);
    EXPECT_EQ(model().ProtocolLineCount, linesBefore - 3 + 1);
    EXPECT_EQ(cube->firstLine, model().ProtocolHead);
    EXPECT_EQ(cube->lastLine, model().ProtocolHead);
    std::string name;
    FirstWord(model().ProtocolHead->line, name);
    EXPECT_EQ(name.size(), 8u);
    EXPECT_EQ(name[0], '~');
    EXPECT_GE(FindCachedObjectFile(name), 0);
    for (const Texte* line : Walk(model().ProtocolHead, model().ProtocolTail))
        EXPECT_EQ(Trim(line->line).find("S(2"), std::string::npos);

    // The cube's line now comes first, so the replay creates the cube first: it is looked up at
    // the head of the object list, although it was the tail before.
    ASSERT_TRUE(RerunWholeProtocol());
    ExpectSamePoints(edited, PointsOf(*model().ObjectListHead));
}

TEST_F(ObjectRegistrationTest, AnEmptiedProtocolGetsTheReferenceAsHeadAndTail) {
    Objektdaten* polygon = Polygon(Square, 0);
    ASSERT_EQ(model().ProtocolLineCount, 1);
    // Copied as a string, because the conversion replaces the line this text comes from.
    const std::string oldName = polygon->firstLine->line;
    ConvertToStoredObject(1, polygon);
    EXPECT_EQ(model().ProtocolLineCount, 1);
    EXPECT_EQ(model().ProtocolHead, model().ProtocolTail);
    EXPECT_EQ(polygon->firstLine, model().ProtocolHead);
    EXPECT_NE(Trim(model().ProtocolHead->line).substr(0, 8), Trim(oldName).substr(0, 8));
    EXPECT_GE(model().SnapshotCount, 1);  // mode 1 records the change for undo
}

TEST_F(ObjectRegistrationTest, TwoQuickRegistrationsGetDifferentNames) {
    Objektdaten* a = Polygon(Square, 0);
    Objektdaten* b = Polygon(Square, 0);
    ConvertToStoredObject(0, a);
    ConvertToStoredObject(0, b);
    std::string first, second;
    FirstWord(a->firstLine->line, first);
    FirstWord(b->firstLine->line, second);
    EXPECT_NE(first, second);
    // A conversion puts its line in front of the earlier ones, so b's reference now precedes a's.
    EXPECT_EQ(model().ProtocolHead, b->firstLine);
}

TEST_F(ObjectRegistrationTest, APolygonFaceFollowsItsShape) {
    Objektdaten* polygon = Polygon(Square, 0);
    ASSERT_EQ(polygon->faceCount, 0);
    SyncPolygonFace(polygon);  // closed and planar: one face in the object's colour
    ASSERT_EQ(polygon->faceCount, 1);
    EXPECT_EQ(model().FaceCount, 1);
    EXPECT_EQ(polygon->firstFace->colour, ColourFromText("rot"));
    EXPECT_EQ(polygon->firstFace->edgeCount, polygon->edgeCount);
    SyncPolygonFace(polygon);  // already right
    EXPECT_EQ(model().FaceCount, 1);

    polygon->firstPoint->next->next->position.z = 1;  // moved out of its plane
    SyncPolygonFace(polygon);
    EXPECT_EQ(polygon->faceCount, 0);
    EXPECT_EQ(model().FaceCount, 0);
    // Dropping the face must also clear the edges' references to it, or they would point at a face
    // that is gone.
    for (const EdgeNode* edge : Walk(polygon->firstEdge, polygon->lastEdge)) EXPECT_EQ(edge->face1, nullptr);
}

TEST_F(ObjectRegistrationTest, AnOpenNonPlanarPolylineIsLeftAlone) {
    const std::vector<Vector3> open{{0, 0, 0}, {4, 0, 0}, {4, 4, 1}, {0, 4, 0}};
    Objektdaten* polyline = Polygon(open, 0);
    SyncPolygonFace(polyline);
    EXPECT_EQ(polyline->faceCount, 0);
}

}  // namespace
}  // namespace kiv::test

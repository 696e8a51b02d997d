// Copying and colouring faces picked by three scripted corner clicks in the
// axonometric view.

#include "commands/facet_copies.h"
#include "kernel/face_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "display/undo_history.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// Both texts end in the same shift, so the tests can check that colouring leaves this line
// standing after the object's own lines.
const std::vector<std::string> Cube = {"EW rot,1,Projekt", "  T(0,5,5)"};
const std::vector<std::string> Torus = {"TORUS rot,1,Projekt", "  DEF(1,8,3,360,10)", "  T(0,5,5)"};

class FacetCopiesTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
    // Three corners of the object's face of that number (from 1), clicked.
    void ClickFace(int object, int faceIndex) {
        const Objektdaten* o = ObjectNumber(object);
        ClickFaceCorners(At(faceIndex, o->firstFace, o->lastFace));
    }
    // Lines that continue an object start with a blank, so the lines kept here are the ones that
    // open an object, and their number tells how many objects the protocol describes.
    static std::vector<std::string> Headers() {
        std::vector<std::string> headers;
        for (const std::string& line : ProtocolTexts())
            if (!line.starts_with(' ')) headers.push_back(line);
        return headers;
    }
    // The object is looked up by its number on each call, so the result holds even after a command
    // has replaced the object in the list.
    static int32_t FaceColour(int object, int faceIndex) {
        const Objektdaten* o = ObjectNumber(object);
        return At(faceIndex, o->firstFace, o->lastFace)->colour;
    }
    static std::vector<int32_t> FaceColours(int object) {
        std::vector<int32_t> colours;
        const Objektdaten* o = ObjectNumber(object);
        for (const FaceNode* face : Walk(o->firstFace, o->lastFace)) colours.push_back(face->colour);
        return colours;
    }
    // The model keeps this count beside the list of lines. The tests compare it with the lines
    // really there, since a change of the list that forgets the count would otherwise go
    // unnoticed.
    static int LinesCounted() { return model().ProtocolLineCount; }
    bool MessageShown(int number) const {
        for (const MessageRequest& request : ui.messages())
            if (request.text == MessageText(number)) return true;
        return false;
    }
};

TEST_F(FacetCopiesTest, ACopiedCubeFaceIsAPlaneFigureOfAreaOne) {
    Build(Cube, AxonometricViewTag);
    ClickFace(1, 2);
    // The command goes on asking for faces, so the key queued behind the three corner clicks ends
    // the picking.
    ui.queueKey(PickEscKey);
    CopyFacesCommand();
    ASSERT_EQ(model().ObjectCount, 2);
    const Objektdaten* copy = ObjectNumber(2);
    EXPECT_EQ(copy->pointCount, 4);
    EXPECT_EQ(copy->edgeCount, 4);
    EXPECT_EQ(copy->faceCount, 1);
    // The extents of an axis-parallel unit square: two of one, one of none.
    Vector3 low = copy->firstPoint->position, high = low;
    for (const PointNode* p : Walk(copy->firstPoint, copy->lastPoint)) {
        low = {std::min(low.x, p->position.x), std::min(low.y, p->position.y), std::min(low.z, p->position.z)};
        high = {std::max(high.x, p->position.x), std::max(high.y, p->position.y), std::max(high.z, p->position.z)};
    }
    // Sorting the extents frees the test from knowing which side of the cube face 2 is: the
    // smallest is the flat direction, and the other two multiply to the area.
    std::vector<Extended> sizes = {high.x - low.x, high.y - low.y, high.z - low.z};
    std::sort(sizes.begin(), sizes.end());
    EXPECT_NEAR(static_cast<double>(sizes[0]), 0.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(sizes[1] * sizes[2]), 1.0, 1e-9);
    // One header belongs to the cube and one to the copy.
    EXPECT_EQ(Headers().size(), 2u);
    EXPECT_EQ(ObjectNumber(1)->pointCount, 8);
}

TEST_F(FacetCopiesTest, TheLastColourOfAFaceStaysAndItsObjectIsStoredOnce) {
    Build(Cube, AxonometricViewTag);
    const int32_t before = FaceColour(1, 1);
    const int first = 3, second = 5;
    // With equal colours the second round could not show that it replaced the first.
    ASSERT_NE(prefs().ColourValues[first], prefs().ColourValues[second]);
    // The first round colours a cube described by its EW line, the second one that already has a
    // '~' header. Neither may add an object or a second header.
    for (const int colour : {first, second}) {
        // The same face is picked twice within one run, which must still store its object only
        // once.
        ClickFace(1, 2);
        ClickFace(1, 2);
        ui.queueKey(PickEscKey);
        ColourFacesCommand(colour);
        ASSERT_EQ(model().ObjectCount, 1) << colour;
        const std::vector<std::string> headers = Headers();
        ASSERT_EQ(headers.size(), 1u) << colour;
        EXPECT_EQ(headers[0].front(), '~') << colour;
        EXPECT_EQ(ProtocolTexts().back(), "  T(0,5,5)") << colour;
        EXPECT_EQ(FaceColour(1, 2), prefs().ColourValues[colour]) << colour;
        EXPECT_EQ(LinesCounted(), static_cast<int>(ProtocolTexts().size())) << colour;
    }
    // The neighbouring face, never clicked, keeps its colour through both rounds.
    EXPECT_EQ(FaceColour(1, 1), before);
}

TEST_F(FacetCopiesTest, AParametricObjectLosesItsParameterLineAndKeepsItsPlacement) {
    Build(Torus, AxonometricViewTag);
    // The corner is taken with the shift already applied. If the stored shape contained the shift
    // and the T line applied it again, the point would end up (0,5,5) further on.
    const Vector3 corner = ObjectNumber(1)->firstPoint->position;
    ClickFace(1, 2);
    ui.queueKey(PickEscKey);
    ColourFacesCommand(4);
    const std::vector<std::string> lines = ProtocolTexts();
    // Three lines become two: the header is replaced by a '~' line, the DEF line goes and the T
    // line stays.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].front(), '~');
    EXPECT_EQ(lines[1], "  T(0,5,5)");
    ASSERT_EQ(model().ObjectCount, 1);
    EXPECT_TRUE(test::Near(ObjectNumber(1)->firstPoint->position, corner));
    EXPECT_EQ(FaceColour(1, 2), prefs().ColourValues[4]);
    EXPECT_EQ(LinesCounted(), 2);
}

TEST_F(FacetCopiesTest, OneUndoBringsTheOldColoursBack) {
    Build(Cube, AxonometricViewTag);
    const std::vector<std::string> protocol = ProtocolTexts();
    const std::vector<int32_t> colours = FaceColours(1);
    const int32_t snapshots = model().SnapshotCount;
    // The vector counts from 0, so colours[1] is face 2. Its old colour must differ from the new
    // one, or the undo would prove nothing.
    ASSERT_NE(prefs().ColourValues[4], colours[1]);
    ClickFace(1, 2);
    ui.queueKey(PickEscKey);
    ColourFacesCommand(4);
    ASSERT_EQ(FaceColour(1, 2), prefs().ColourValues[4]);
    // The whole command takes a single snapshot, which is why one Undo is enough.
    EXPECT_EQ(model().SnapshotCount, snapshots + 1);
    Undo();
    EXPECT_EQ(ProtocolTexts(), protocol);
    ASSERT_EQ(model().ObjectCount, 1);
    EXPECT_EQ(FaceColours(1), colours);
    EXPECT_EQ(LinesCounted(), static_cast<int>(protocol.size()));
}

TEST_F(FacetCopiesTest, EscBeforeAnyPickChangesNoObject) {
    Build(Cube, AxonometricViewTag);
    const std::vector<std::string> protocol = ProtocolTexts();
    const int32_t colour = FaceColour(1, 2);
    const int32_t snapshots = model().SnapshotCount;
    ui.queueKey(PickEscKey);
    ColourFacesCommand(4);
    // A run without a pick leaves no snapshot either, so the user's next undo does not meet an
    // empty step.
    EXPECT_EQ(model().SnapshotCount, snapshots);
    EXPECT_EQ(ProtocolTexts(), protocol);
    ASSERT_EQ(model().ObjectCount, 1);
    EXPECT_EQ(FaceColour(1, 2), colour);
    // The colouring mode must be switched off on this way out too.
    EXPECT_EQ(pick().FaceColouringActive, 0);
}

// A stored object whose text has gone from the cache cannot be built again:
// its lines stay, nothing is added to the model, and the failure names message 180.
TEST_F(FacetCopiesTest, AnObjectThatCannotBeStoredKeepsItsLinesWithAMessage) {
    Build(Cube, AxonometricViewTag);
    ClickFace(1, 2);
    ui.queueKey(PickEscKey);
    ColourFacesCommand(4);
    // The first colouring is the precondition: from here on the cube's shape is described by
    // stored text and no longer by its EW line.
    ASSERT_EQ(Headers().front().front(), '~');
    ClearObjectFileCache();
    const std::vector<std::string> protocol = ProtocolTexts();
    ClearSelection();
    Objektdaten* cube = ObjectNumber(1);
    // The face is coloured directly and the storing called by hand, because the test needs the
    // result that StoreRecolouredObjects returns.
    ColourObjectFace(cube, At(3, cube->firstFace, cube->lastFace), prefs().ColourValues[5]);
    const RecolouredStore store = StoreRecolouredObjects();
    EXPECT_EQ(store.stored, 0);
    ASSERT_FALSE(store.lost.ok());
    EXPECT_EQ(store.lost.failure().message, 180);
    EXPECT_EQ(ProtocolTexts(), protocol);
    EXPECT_EQ(LinesCounted(), static_cast<int>(protocol.size()));
    ASSERT_EQ(model().ObjectCount, 1);
    // The same node is still in the list, so the cube was neither rebuilt nor exchanged when the
    // storing failed.
    EXPECT_EQ(ObjectNumber(1), cube);
    EXPECT_EQ(model().SelectionHead, nullptr);
}

}  // namespace
}  // namespace kiv

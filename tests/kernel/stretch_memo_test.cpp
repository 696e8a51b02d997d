// The stretch routines remember where the last object's stretches went, so that
// the next object appended finds its place without a walk of the object list.
// Each edit below would leave that memo pointing at the wrong place (or at a
// freed object) if it were not forgotten; a new object built after the edit
// must still land right after the stretches of the objects before it.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/object_fading.h"
#include "core/list.h"
#include "core/model_chains.h"
#include "core/model_state.h"
#include "core/stretch.h"
#include "kernel/boolean_visible_part.h"
#include "protocol/object_store.h"
#include "support/headless_fixture.h"
#include "support/object_records.h"
#include "support/stretch_check.h"

namespace kiv::test {
namespace {

Objektdaten* AppendObject() {
    ModelState& m = model();
    Objektdaten* object = NewNode<Objektdaten>();
    Append(object, m.ObjectListHead, m.ObjectListTail);
    ++m.ObjectCount;
    return object;
}

// Two points, the edge between them and one face: one node of each family at least.
void AddNodes(Objektdaten* object, Extended x) {
    PointNode* a = AddTestPoint(object, {x, 0, 0});
    PointNode* b = AddTestPoint(object, {x, 1, 0});
    AddTestEdge(object, a, b);
    AddFaceToStretch(NewNode<FaceNode>(), object);
}

void Empty(Objektdaten* object) {
    while (FaceNode* f = object->firstFace) {
        ASSERT_TRUE(RemoveFaceFromStretch(f, object));
        FreeNode(f);
    }
    while (EdgeNode* e = object->firstEdge) {
        ASSERT_TRUE(RemoveEdgeFromStretch(e, object));
        FreeNode(e);
    }
    while (PointNode* p = object->firstPoint) {
        ASSERT_TRUE(RemovePointFromStretch(p, object));
        FreeNode(p);
    }
}

// Objects Z, A, B in this order, B built last: the memo is {B, A}.
struct Model {
    Objektdaten* z = nullptr;
    Objektdaten* a = nullptr;
    Objektdaten* b = nullptr;
    DetachedObjects detached;
};

void FadeOut(Objektdaten* object) {
    object->visible = 0;
    ++model().HiddenObjectCount;
}

struct MemoCase {
    std::string name;
    std::function<void(Model&)> edit;
    // The coordinate x of the points that must come right before the new object's.
    Extended before;
};

void PrintTo(const MemoCase& c, std::ostream* os) { *os << c.name; }

const std::vector<MemoCase> Cases = {
    {"the memo's own object emptied", [](Model& s) { Empty(s.b); }, 1},
    {"the memo's holder emptied too", [](Model& s) { Empty(s.b); Empty(s.a); }, 0},
    {"the memo's holder deleted", [](Model& s) { Empty(s.b); DeleteObject(0, s.a); }, 0},
    {"the memo's object deleted", [](Model& s) { DeleteObject(0, s.b); }, 1},
    {"an object in front deleted", [](Model& s) { Empty(s.b); DeleteObject(0, s.z); }, 1},
    {"the memo's holder faded and cut away",
     [](Model& s) {
         Empty(s.b);
         FadeOut(s.a);
         s.detached = CutToVisiblePart();
     },
     0},
    {"faded objects joined in front of an object opening the lists",
     [](Model& s) {
         FadeOut(s.z);
         s.detached = CutToVisiblePart();
         Empty(s.a);
         Empty(s.b);
         AddNodes(s.b, 2);  // the memo learns that nothing lies before B
         Empty(s.b);
         JoinInFront(s.detached);
     },
     0},
    {"two objects swapped",
     [](Model& s) {
         DeleteObject(0, s.z);
         SwapObjectOrder(s.a, s.b);
     },
     1},
};

class StretchMemoTest : public HeadlessModelTest,
                        public ::testing::WithParamInterface<MemoCase> {};

TEST_P(StretchMemoTest, ANewObjectAfterTheEditFollowsTheStretchesBeforeIt) {
    Model s;
    s.z = AppendObject();
    AddNodes(s.z, 0);
    s.a = AppendObject();
    AddNodes(s.a, 1);
    s.b = AppendObject();
    AddNodes(s.b, 2);
    ASSERT_EQ(StretchFaults(), "");
    GetParam().edit(s);
    ASSERT_EQ(StretchFaults(), "");
    Objektdaten* c = AppendObject();
    AddNodes(c, 3);
    EXPECT_EQ(StretchFaults(), "");
    const PointNode* previous = Predecessor(c->firstPoint, model().PointListHead, model().PointListTail);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->position.x, GetParam().before);
    JoinInFront(s.detached);
    EXPECT_EQ(StretchFaults(), "");
}

INSTANTIATE_TEST_SUITE_P(Edits, StretchMemoTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<MemoCase>& info) {
                             std::string name;
                             for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

}  // namespace
}  // namespace kiv::test

// Point sets against solids whose insides are known: a cube and a torus, with
// point objects placed inside, outside, on the surface and across.

#include "protocol/solid_containment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/uniform_point_count.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"

namespace kiv::test {
namespace {

class SolidContainmentTest : public ModelTest {
protected:
    static Objektdaten* Build(const std::vector<std::string>& lines) {
        EXPECT_TRUE(RunProtocolLines(lines)) << lines[0] << ": " << model().ErrorText;
        return model().ObjectListTail;
    }
};

TEST_F(SolidContainmentTest, ScaledCubesAgainstACube) {
    Objektdaten* cube = Build({"W rot,1,Projekt", "  S(4,4,4)"});
    ASSERT_NE(cube, nullptr);
    for (const PointNode* p : Walk(cube->firstPoint, cube->lastPoint))  // -2..2 on each axis
        for (const Extended x : {p->position.x, p->position.y, p->position.z}) ASSERT_EQ(std::fabs(x), 2);
    struct Case {
        std::string move;  // places a unit cube, -0.5..0.5 before the move
        bool noneOutside, noneInside;
    };
    const std::vector<Case> cases{
        {"  T(0,0,0)", true, false},       // well inside
        {"  T(10,0,0)", false, true},      // apart
        {"  T(2,0,0)", false, false},      // across a face
        {"  T(1.5,1.5,1.5)", true, false},  // a corner shared, the rest inside or on faces
        {"  T(-2.5,0,0)", false, true},    // touching a face from outside
    };
    for (const Case& c : cases) {
        Objektdaten* unit = Build({"W blau,1,Projekt", c.move});
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(NoPointOutsideSolid(unit, cube), c.noneOutside) << c.move;
        EXPECT_EQ(NoPointInsideSolid(unit, cube), c.noneInside) << c.move;
    }
}

TEST_F(SolidContainmentTest, CubeInTheTorusHole) {
    Objektdaten* torus = Build({"TORUS rot,1,Projekt", "  DEF(1,12,3,360,16)"});
    Objektdaten* small = Build({"W blau,1,Projekt", "  S(0.2,0.2,0.2)", "  T(-0.1,-0.1,-0.1)"});
    ASSERT_NE(torus, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_TRUE(NoPointInsideSolid(small, torus));
    EXPECT_FALSE(NoPointOutsideSolid(small, torus));
}

TEST_F(SolidContainmentTest, FindPointInRange) {
    Objektdaten* cube = Build({"W rot,1,Projekt"});
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(FindPointInRange({0, 0, 0}, nullptr, nullptr), nullptr);
    PointNode* third = cube->firstPoint->next->next;
    EXPECT_EQ(FindPointInRange(third->position, cube->firstPoint, cube->lastPoint), third);
    EXPECT_EQ(FindPointInRange({7, 7, 7}, cube->firstPoint, cube->lastPoint), nullptr);
    // The range ends where it is told to, not at the list's end.
    EXPECT_EQ(FindPointInRange(third->position, cube->firstPoint, cube->firstPoint->next), nullptr);
}

TEST_F(SolidContainmentTest, UniformPointCountOfSelectedCurves) {
    Objektdaten* a = Build({"KURVE rot,1,Projekt", "  DEF(0,t,0,0,4,4)"});
    Objektdaten* b = Build({"KURVE rot,1,Projekt", "  DEF(1,t,0,0,4,4)"});
    Objektdaten* c = Build({"KURVE rot,1,Projekt", "  DEF(2,t,0,0,4,6)"});
    struct Case {
        std::vector<Objektdaten*> objects;
        int32_t count;
    };
    const std::vector<Case> cases{{{a, b}, a->pointCount - 1}, {{a, b, c}, 0}, {{c, a}, 0}, {{}, 0}};
    for (const Case& k : cases) {
        SelectionEntry *head = nullptr, *tail = nullptr;
        for (Objektdaten* o : k.objects) {
            SelectionEntry* entry = NewNode<SelectionEntry>();
            entry->object = o;
            Append(entry, head, tail);
        }
        EXPECT_EQ(UniformPointCount({head, tail}), k.count) << k.objects.size();
        FreeList(head, tail);
    }
    EXPECT_EQ(a->pointCount, 5);
    EXPECT_NE(c->pointCount, 5);
}

}  // namespace
}  // namespace kiv::test

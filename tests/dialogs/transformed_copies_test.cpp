// Copies built at once: the exact lines each copy gets, the geometry the copy
// stands in (checked against known positions and against a full run of the
// protocol), the attributes and counts, and the redraw that runs nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/colour_text.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "dialogs/transform_fixture.h"
#include "display/regenerate.h"
#include "kernel/transform_lines.h"
#include "protocol/protocol_append.h"
#include "start/start_up.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

struct Shape {
    std::vector<Vector3> points;
    std::vector<std::pair<int32_t, int32_t>> edges;  // point places within the object
    int faces = 0;
    std::string colour;
    int32_t width = 0, group = 0;
    bool text = false;
};

struct ModelShape {
    std::vector<Shape> objects;
    int32_t objectCount = 0, textCount = 0;
};

int PlaceOf(const Objektdaten& o, const PointNode* p) {
    int i = 0;
    for (const PointNode* q : Walk(o.firstPoint, o.lastPoint)) {
        if (q == p) return i;
        ++i;
    }
    return -1;
}

ModelShape ShapeOfModel() {
    ModelShape s;
    const ModelState& m = model();
    for (const Objektdaten* o : Walk(m.ObjectListHead, m.ObjectListTail)) {
        Shape one;
        for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) one.points.push_back(p->position);
        for (const EdgeNode* e : Walk(o->firstEdge, o->lastEdge))
            one.edges.emplace_back(PlaceOf(*o, e->startPoint), PlaceOf(*o, e->endPoint));
        one.faces = o->faceCount;
        one.colour = o->colourName;
        one.width = o->lineWidth;
        one.group = o->group;
        one.text = o->textData != nullptr;
        s.objects.push_back(one);
    }
    s.objectCount = m.ObjectCount;
    s.textCount = m.TextObjectCount;
    return s;
}

void ExpectSameShape(const ModelShape& a, const ModelShape& b) {
    EXPECT_EQ(a.objectCount, b.objectCount);
    EXPECT_EQ(a.textCount, b.textCount);
    ASSERT_EQ(a.objects.size(), b.objects.size());
    for (size_t i = 0; i < a.objects.size(); ++i) {
        SCOPED_TRACE(i);
        const Shape &x = a.objects[i], &y = b.objects[i];
        ASSERT_EQ(x.points.size(), y.points.size());
        for (size_t j = 0; j < x.points.size(); ++j) EXPECT_LT(PointDistance(x.points[j], y.points[j]), 1e-9L) << j;
        EXPECT_EQ(x.edges, y.edges);
        EXPECT_EQ(x.faces, y.faces);
        EXPECT_EQ(x.colour, y.colour);
        EXPECT_EQ(x.width, y.width);
        EXPECT_EQ(x.group, y.group);
        EXPECT_EQ(x.text, y.text);
    }
}

std::vector<Objektdaten*> Objects() {
    std::vector<Objektdaten*> all;
    for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) all.push_back(o);
    return all;
}

class TransformedCopiesTest : public test::TransformTest {
protected:
    // The 2-cube about the origin, built and drawn as a dialog leaves it, and chosen.
    static void BuildCube(const std::vector<std::string>& more = {}) {
        std::vector<std::string> lines = {"W rot,2,Projekt", "  S(2,2,2)"};
        lines.insert(lines.end(), more.begin(), more.end());
        Texte* first = test::AppendProtocolLines(lines);
        model().ReinterpretPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        ASSERT_EQ(model().ErrorCode, 0) << model().ErrorText;
        ModelState& m = model();
        AppendSelectionEntry(m.ObjectListHead, m.SelectionHead, m.SelectionTail);
    }
    // The model as the copies left it, then after the whole protocol ran again.
    static void ExpectARunGivesTheSame() {
        EXPECT_EQ(model().ReinterpretPending, 0);
        EXPECT_EQ(model().DisplayListHead, nullptr);
        RegenerateScene(nullptr);  // the caller's redraw: nothing is run
        const ModelShape atOnce = ShapeOfModel();
        model().ReinterpretPending = 1;
        RegenerateScene(nullptr);
        ASSERT_EQ(model().ErrorCode, 0) << model().ErrorText;
        ExpectSameShape(atOnce, ShapeOfModel());
    }
};

// Every code, the transformed and the chained form: the copies built at once
// stand where a full run puts them, and the made-objects list holds them all.
TEST_F(TransformedCopiesTest, CopiesBuiltAtOnceEqualAFullRun) {
    struct Case {
        bool chained;
        const char* code;
        const char* parameters;
        int count;
        const char* secondCode;
        const char* secondParameters;
    };
    const Case cases[] = {
        {false, "T", "1,0,0.5+1", 3, "", ""},
        {false, "D", "30,0,45", 2, "", ""},
        {false, "DG", "30,1,0,0,1,0,1", 3, "T", "0,0,1"},
        {false, "Z", "2,1,1,1", 3, "", ""},
        {false, "M", "1,0.5,0,0,1,0,0,0,1", 3, "", ""},
        {false, "SP", "1,0,0,4", 2, "", ""},
        {true, "DG", "45,1,1,0,1,1,1", 3, "T", "0,0,2"},
        {true, "", "", 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.chained ? " chained" : ""));
        FinaliseAll();
        InitialiseAll();
        BuildCube();
        const size_t linesBefore = Protocol().size();
        Objektdaten& cube = *model().ObjectListHead;
        Texte* first = c.chained ? AppendChainedCopies(cube, c.code, c.parameters, c.count, "", c.secondCode,
                                                       c.secondParameters)
                                 : AppendTransformedCopies(cube, c.code, c.parameters, c.count, {}, c.secondCode,
                                                           c.secondParameters);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->line, Protocol()[linesBefore]);
        ASSERT_EQ(Objects().size(), static_cast<size_t>(c.count) + 1);
        std::vector<Objektdaten*> made;
        for (SelectionEntry* e : Walk(model().MadeObjectsHead, model().MadeObjectsTail)) made.push_back(e->object);
        const std::vector<Objektdaten*> all = Objects();
        EXPECT_EQ(made, std::vector<Objektdaten*>(all.begin() + 1, all.end()));
        EXPECT_EQ(Objects()[1]->firstLine, first);
        EXPECT_EQ(Objects().back()->lastLine, model().ProtocolTail);
        ExpectARunGivesTheSame();
    }
}

// Three translated copies: their lines exactly, each copy k·t away.
TEST_F(TransformedCopiesTest, TranslatedCopiesGetTheirMultiplesOfTheStep) {
    BuildCube();
    AppendTransformedCopies(*model().ObjectListHead, "T", "10,0,1+1", 3, {});
    const std::vector<std::string> expected = {
        "W rot,2,Projekt", "  S(2,2,2)",
        "W rot,2,Projekt", "  S(2,2,2)", "  T(10,0,1+1)",
        "W rot,2,Projekt", "  S(2,2,2)", "  T(2*10,2*0,2*(1+1))",
        "W rot,2,Projekt", "  S(2,2,2)", "  T(3*10,3*0,3*(1+1))"};
    EXPECT_EQ(Protocol(), expected);
    const std::vector<Objektdaten*> all = Objects();
    ASSERT_EQ(all.size(), 4u);
    for (int k = 1; k <= 3; ++k) {
        // The cube spans -1 .. 1 on each axis.
        EXPECT_NEAR(all[static_cast<size_t>(k)]->xMin, 10 * k - 1, 1e-9);
        EXPECT_NEAR(all[static_cast<size_t>(k)]->zMin, 2 * k - 1, 1e-9);
        EXPECT_NEAR(all[static_cast<size_t>(k)]->zMax, 2 * k + 1, 1e-9);
    }
}

// The factor of copy k is the k-th power: the 2-cube's edge grows to 2·2^k.
TEST_F(TransformedCopiesTest, ScaledCopiesTakeThePowersOfTheFactor) {
    BuildCube();
    AppendTransformedCopies(*model().ObjectListHead, "Z", "2,0,0,0", 3, {});
    const std::vector<std::string> protocol = Protocol();
    ASSERT_EQ(protocol.size(), 11u);
    EXPECT_EQ(protocol[4], "  Z(2,0,0,0)");
    EXPECT_EQ(protocol[7], "  Z(2*2,0,0,0)");
    EXPECT_EQ(protocol[10], "  Z(2*2*2,0,0,0)");
    const std::vector<Objektdaten*> all = Objects();
    ASSERT_EQ(all.size(), 4u);
    for (int k = 1; k <= 3; ++k) {
        const Objektdaten& copy = *all[static_cast<size_t>(k)];
        EXPECT_NEAR(copy.xMax - copy.xMin, 2 * std::pow(2.0, k), 1e-9) << k;
        EXPECT_NEAR(copy.zMax - copy.zMin, 2 * std::pow(2.0, k), 1e-9) << k;
    }
}

// A matrix is written k times and applied k times: a quarter turn about the z
// axis three times is a three-quarter turn, (x, y) to (y, -x).
TEST_F(TransformedCopiesTest, AMatrixIsWrittenAndAppliedKTimes) {
    BuildCube();
    AppendTransformedCopies(*model().ObjectListHead, "M", "0,-1,0,1,0,0,0,0,1", 3, {});
    const std::vector<std::string> protocol = Protocol();
    const std::string m = "  M(0,-1,0,1,0,0,0,0,1)";
    const std::vector<std::string> third(protocol.end() - 5, protocol.end());
    EXPECT_EQ(third, (std::vector<std::string>{"W rot,2,Projekt", "  S(2,2,2)", m, m, m}));
    const std::vector<Objektdaten*> all = Objects();
    ASSERT_EQ(all.size(), 4u);
    const PointNode* p = all[0]->firstPoint;
    for (const PointNode* q : Walk(all[3]->firstPoint, all[3]->lastPoint)) {
        ASSERT_NE(p, nullptr);
        EXPECT_LT(PointDistance(q->position, {p->position.y, -p->position.x, p->position.z}), 1e-9L);
        p = p->next;
    }
}

// Turns about two axes at once: copy k is the turn taken k times, so it
// stands where k chained copies end; a turn about one axis multiplies its angle.
TEST_F(TransformedCopiesTest, TurnsAboutTwoAxesAreRepeatedNotMultiplied) {
    BuildCube({"  T(3,1,0)"});
    Objektdaten& cube = *model().ObjectListHead;
    AppendTransformedCopies(cube, "D", "30,0,45", 3, {});
    const std::string d = "  D(30,0,45)";
    const std::vector<std::string> protocol = Protocol();
    const std::vector<std::string> third(protocol.end() - 6, protocol.end());
    EXPECT_EQ(third, (std::vector<std::string>{"W rot,2,Projekt", "  S(2,2,2)", "  T(3,1,0)", d, d, d}));
    AppendChainedCopies(cube, "D", "30,0,45", 3);
    const std::vector<Objektdaten*> all = Objects();
    ASSERT_EQ(all.size(), 7u);
    const PointNode* chained = all[6]->firstPoint;
    for (const PointNode* q : Walk(all[3]->firstPoint, all[3]->lastPoint)) {
        ASSERT_NE(chained, nullptr);
        EXPECT_LT(PointDistance(q->position, chained->position), 1e-9L);
        chained = chained->next;
    }
    EXPECT_EQ(CopyTransformLines("D", "0,30,0.0", 2), (std::vector<std::string>{"  D(2*0,2*30,2*0.0)"}));
    ExpectARunGivesTheSame();
}

// A style restyles header and copy alike; a text object's copy has its own
// record and is counted with the texts.
TEST_F(TransformedCopiesTest, StyleAndTextObjectsFollowTheHeader) {
    BuildCube({"TEXT 0,1,Projekt", "  DEF(6,6,0,0,0,0,0,12,Arial,Hallo)"});
    const int32_t objects = model().ObjectCount, texts = model().TextObjectCount;
    ASSERT_EQ(texts, 1);
    AppendTransformedCopies(*model().ObjectListHead, "T", "0,0,3", 1, {"blau", 3, "G2"});
    Objektdaten* text = model().ObjectListHead->next;
    AppendChainedCopies(*text, "T", "1,0,0", 2);
    const std::vector<std::string> protocol = Protocol();
    ASSERT_EQ(protocol.size(), 14u);
    EXPECT_EQ(protocol[4], "W blau,3,G2");
    const std::vector<Objektdaten*> all = Objects();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[2]->colourName, "blau");
    EXPECT_EQ(all[2]->lineWidth, 3);
    EXPECT_EQ(all[2]->group, GroupNumber("G2"));
    for (const FaceNode* f : Walk(all[2]->firstFace, all[2]->lastFace)) EXPECT_EQ(f->colour, ColourFromText("blau"));
    EXPECT_EQ(model().ObjectCount, objects + 1);
    EXPECT_EQ(model().TextObjectCount, texts + 2);
    for (size_t i : {3u, 4u}) {
        ASSERT_NE(all[i]->textData, nullptr);
        EXPECT_NE(all[i]->textData, text->textData);
        EXPECT_EQ(all[i]->textData->text, "Hallo");
    }
    ExpectARunGivesTheSame();
}

// A header in the short form gets the source's width and group written out,
// never an empty group.
TEST_F(TransformedCopiesTest, AShortHeaderIsWrittenOutInFull) {
    ASSERT_TRUE(test::RunProtocolLines({"W rot"}));
    Objektdaten& cube = *model().ObjectListTail;
    AppendTransformedCopies(cube, "", "", 1, {});
    AppendChainedCopies(cube, "", "", 1, "blau");
    AppendChainedCopies(cube, "", "", 1);
    EXPECT_EQ(Protocol(), (std::vector<std::string>{"W rot", "W rot,1,Projekt", "W blau,1,Projekt", "W rot"}));
    for (const Objektdaten* o : Objects()) EXPECT_EQ(o->group, GroupNumber("Projekt"));
}

// A copy that cannot be built at once leaves the whole protocol to run again.
TEST_F(TransformedCopiesTest, ACopyThatCannotBeBuiltLeavesARun) {
    BuildCube();
    AppendTransformedCopies(*model().ObjectListHead, "T", "unbekannt,0,0", 1, {});
    EXPECT_EQ(model().ReinterpretPending, 1);
    EXPECT_EQ(Protocol().back(), "  T(unbekannt,0,0)");
}

}  // namespace
}  // namespace kiv

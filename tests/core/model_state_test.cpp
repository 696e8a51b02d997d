/*
 * Checks the state the program starts with and what a reset leaves behind. Two tests read the
 * shared state through prefs(), model() and view() and compare single fields with fixed values.
 * Another fills several lists by hand, calls InitialiseModelState and looks at the same lists
 * again. The last one only asks whether memory requests are answered.
 */
#include "core/model_state.h"

#include <gtest/gtest.h>

#include "core/list.h"
#include "core/preferences.h"
#include "core/text_lines.h"
#include "display/view_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using ModelStateTest = test::ModelTest;

// The rows give each colour as three decimals, and the shifts below take them out of bits 0 to 7,
// 8 to 15 and 16 to 23. For "blaugrau" with 22, 102, 147 the low 24 bits are 0x936616. The grey
// rows would pass with red and blue swapped, but "rot" and "blau" would not.
TEST_F(ModelStateTest, ColourTableHoldsWindowsValuesWithRedInTheLowByte) {
    struct Row { int index; const char* name; int red, green, blue; };
    const Row rows[] = {
        {0, "schwarz", 0, 0, 0},      {1, "rot", 183, 0, 0},        {2, "grün", 0, 183, 0},
        {3, "oliv", 127, 127, 0},     {4, "blau", 0, 0, 183},       {5, "violett", 127, 0, 127},
        {6, "blaugrau", 22, 102, 147}, {7, "grau", 89, 89, 89},     {8, "hellgrau", 145, 145, 145},
        {9, "hellrot", 255, 0, 0},    {10, "hellgrün", 0, 255, 0},  {11, "gelb", 255, 255, 0},
        {12, "hellblau", 0, 0, 255},  {13, "pink", 255, 0, 255},    {14, "cyan", 0, 255, 255},
        {15, "weiss", 255, 255, 255}, {16, "xy", 225, 225, 225},    {17, "", 0, 0, 0},
    };
    const Preferences& p = prefs();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(p.ColourNames[r.index], r.name);
        int32_t v = p.ColourValues[r.index];
        EXPECT_EQ(v & 0xFF, r.red);
        EXPECT_EQ((v >> 8) & 0xFF, r.green);
        EXPECT_EQ((v >> 16) & 0xFF, r.blue);
    }
}

TEST_F(ModelStateTest, StartUpDefaults) {
    const Preferences& p = prefs();
    EXPECT_EQ(p.CurrentLanguage, 1);
    EXPECT_EQ(p.UserFontName, "Arial");
    EXPECT_EQ(p.UserFontSize, 10);
    EXPECT_EQ(p.ActiveGroup, 1);
    EXPECT_EQ(p.ActiveGroupName, "Projekt");
    EXPECT_EQ(p.BackgroundColour, 0xC0C0C0);
    EXPECT_EQ(p.CreatorText[0], "created by DARA19z");
    EXPECT_EQ(p.CreatorText[1], "erzeugt von DARA19z");
    EXPECT_FLOAT_EQ(p.AntialiasPenWidths[4], 2.9f);

    const ModelState& m = model();
    EXPECT_EQ(m.MemoryReserve, 52000);
    EXPECT_EQ(m.RecentProjectsMax, 6);
    EXPECT_EQ(m.RestartMadeObjects, 1);
    // Compared exactly, so the stored value has to come from a long double constant: 0.0005
    // rounded to double is another number wherever long double is wider.
    EXPECT_EQ(m.NullEdgeLength, 0.0005L);
    EXPECT_EQ(m.ObjectListHead, nullptr);
    for (PointNode* scratch : m.SnapDialogPoints) EXPECT_NE(scratch, nullptr);

    const ViewState& v = view();
    EXPECT_EQ(v.ProjectionType, 0);
    EXPECT_EQ(v.ViewLongitude, 34.3L);
    EXPECT_EQ(v.ViewLatitude, 23.2L);
    EXPECT_EQ(v.HiddenLineMode, -1);
    EXPECT_EQ(v.ViewAxonometric, 1);
    EXPECT_EQ(v.PrincipalDistanceSquared, 10000.0L);
}

// A reset frees what the lists held; LeakSanitizer checks the rest.
TEST_F(ModelStateTest, ResetEmptiesEveryList) {
    // The nodes are nested on purpose: the object holds text data, the face an edge use, and the
    // snapshot lines made from the protocol. A reset that freed just the outer nodes would empty
    // the list heads and still leak the inner ones.
    ModelState& m = model();
    AppendTextLine("EW, rot, 1, Projekt", m.ProtocolHead, m.ProtocolTail);
    Objektdaten* o = NewNode<Objektdaten>();
    o->textData = new textobjekt{};
    Append(o, m.ObjectListHead, m.ObjectListTail);
    FaceNode* f = NewNode<FaceNode>();
    Append(NewNode<EdgeUseNode>(), f->firstEdgeUse, f->lastEdgeUse);
    Append(f, m.FaceListHead, m.FaceListTail);
    PRhistory* h = NewNode<PRhistory>();
    CopyTextLineList(m.ProtocolHead, m.ProtocolTail, h->firstLine, h->lastLine);
    Append(h, m.SnapshotsHead, m.SnapshotsTail);
    m.ProjectModified = 1;

    InitialiseModelState();
    EXPECT_EQ(model().ProtocolHead, nullptr);
    EXPECT_EQ(model().ObjectListHead, nullptr);
    EXPECT_EQ(model().FaceListHead, nullptr);
    EXPECT_EQ(model().SnapshotsHead, nullptr);
    EXPECT_EQ(model().ProjectModified, 0);
}

TEST_F(ModelStateTest, EnoughMemoryAnswersForSmallAndHugeRequests) {
    EXPECT_TRUE(EnoughMemory(1000));
    // More than any machine has once the reserve is added on a small machine is
    // not testable; a request at the int32 limit must at least not overflow.
    (void)EnoughMemory(INT32_MAX);
}

}  // namespace
}  // namespace kiv

// Tests of the selection and of object stretches, and filling the selection.

#include "core/selection_queries.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "query_test_objects.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using test::AddBox;
using test::AddObject;
using test::Fade;

// The helpers work on the state behind model(), so a test need not pass lists around. Selected()
// keeps the order from head to tail, which makes the comparisons below check the order of the
// selection as well as its contents.
class SelectionQueriesTest : public test::ModelTest {
protected:
    static std::vector<Objektdaten*> Selected() {
        std::vector<Objektdaten*> out;
        for (SelectionEntry* e : Walk(model().SelectionHead, model().SelectionTail)) out.push_back(e->object);
        return out;
    }
    static void Select(Objektdaten* object) {
        AppendSelectionEntry(object, model().SelectionHead, model().SelectionTail);
    }
    static Objektdaten* Text() { return AddObject("TEXT schwarz,1,Projekt", 1, true); }
};

// A stretch is given by its first and last object and includes both: a is found in a..c and b in
// a..b. Being inside is not enough, as the faded c is refused. A null object or a stretch without
// ends gives false.
TEST_F(SelectionQueriesTest, ObjectInListAndActive) {
    Objektdaten* a = AddObject("A");
    Objektdaten* b = AddObject("B");
    Objektdaten* c = AddObject("C");
    Fade(c);
    struct Case { Objektdaten* object; Objektdaten* first; Objektdaten* last; bool result; };
    for (const Case& k : std::vector<Case>{{a, a, c, true},
                                           {b, a, b, true},
                                           {c, a, c, false},  // faded
                                           {a, b, c, false},  // outside the stretch
                                           {a, nullptr, nullptr, false},
                                           {nullptr, a, c, false}})
        EXPECT_EQ(ObjectInListAndActive(k.object, {k.first, k.last}), k.result);
}

TEST_F(SelectionQueriesTest, SelectAllActiveObjectsAddsEachOnce) {
    Objektdaten* a = AddObject("A");
    Objektdaten* text = Text();
    Fade(AddObject("B"));
    Objektdaten* c = AddObject("C");
    // c is selected beforehand, so it keeps its place at the front and is not added again. The
    // call with false then appends a, passing over the faded object and the text; the call with
    // true puts the text behind them.
    Select(c);
    SelectAllActiveObjects(false);
    EXPECT_EQ(Selected(), (std::vector<Objektdaten*>{c, a}));
    SelectAllActiveObjects(true);
    EXPECT_EQ(Selected(), (std::vector<Objektdaten*>{c, a, text}));
}

TEST_F(SelectionQueriesTest, SelectEndObjectTakesTheVisibleEnds) {
    SelectEndObject(true);  // an empty model: nothing
    EXPECT_TRUE(Selected().empty());
    Fade(AddObject("faded first"));
    Objektdaten* first = AddObject("first");
    AddObject("middle");
    Objektdaten* last = AddObject("last");
    Text();  // not pickable: passed over
    // true asks for the last visible object and false for the first, hence the order last, first.
    // The third call finds its object already selected and adds no second entry.
    SelectEndObject(true);
    SelectEndObject(false);
    SelectEndObject(true);
    EXPECT_EQ(Selected(), (std::vector<Objektdaten*>{last, first}));
}

TEST_F(SelectionQueriesTest, CountActiveSelectedObjects) {
    Objektdaten* a = AddObject("A");
    Objektdaten* b = AddObject("B");
    Fade(b);
    Objektdaten* text = Text();
    // Of the three objects handed over, the faded one and the text do not count, which leaves 1.
    for (Objektdaten* o : {a, b, text}) Select(o);
    ModelState& m = model();
    EXPECT_EQ(CountActiveSelectedObjects({m.SelectionHead, m.SelectionTail}), 1);
    EXPECT_EQ(CountActiveSelectedObjects({}), 0);
}

TEST_F(SelectionQueriesTest, SelectionKinds) {
    Objektdaten* solid = AddBox("WUERFEL", {0, 0, 0}, {1, 1, 1});
    Objektdaten* plate = AddObject("FLAECHE");
    test::AddFace(plate, {});
    Objektdaten* text = Text();
    Objektdaten* text2 = Text();
    struct Case { std::vector<Objektdaten*> selection; bool hasSolid, allSingleFaced, allTexts; };
    const std::vector<Case> cases = {
        {{}, false, false, false},  // an empty selection answers false throughout
        {{solid}, true, false, false},
        {{plate}, false, true, false},
        {{plate, solid}, true, false, false},
        {{text, text2}, false, false, true},
        {{text, plate}, false, false, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // The objects live through the whole loop, so the old selection must go first, or a row
        // would be judged together with the entries of the rows before it.
        ClearSelection();
        for (Objektdaten* o : cases[i].selection) Select(o);
        EXPECT_EQ(SelectionHasSolid(), cases[i].hasSolid) << i;
        EXPECT_EQ(SelectionAllSingleFaced(), cases[i].allSingleFaced) << i;
        EXPECT_EQ(SelectionAllTextObjects(), cases[i].allTexts) << i;
    }
}

}  // namespace
}  // namespace kiv

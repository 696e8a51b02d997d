#pragma once
// A headless model test around the Boolean engine: its state reset before and
// after, and the selection and mode it leaves cleared.

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "kernel/boolean_engine.h"
#include "support/headless_fixture.h"

namespace kiv::test {

class BooleanModelTest : public HeadlessModelTest {
protected:
    void SetUp() override {
        HeadlessModelTest::SetUp();
        ResetBooleanEngineState();
    }
    void TearDown() override {
        ResetBooleanEngineState();
        ClearSelection();
        model().BooleanMode = 0;
        HeadlessModelTest::TearDown();
    }
    // Every point and face plane of the model scaled about the origin: a
    // result scaled inside the engine keeps its shape and its faces fit it,
    // only its size is wrong.
    static void ScaleModel(Extended factor) {
        ModelState& m = model();
        for (PointNode* p : Walk(m.PointListHead, m.PointListTail)) p->position = factor * p->position;
        for (FaceNode* f : Walk(m.FaceListHead, m.FaceListTail)) f->plane.d *= factor;
    }
    // Every object of the model chosen, in list order.
    static void SelectAll() {
        ModelState& m = model();
        ClearSelection();
        for (Objektdaten* o : Walk(m.ObjectListHead, m.ObjectListTail))
            AppendSelectionEntry(o, m.SelectionHead, m.SelectionTail);
    }
};

}  // namespace kiv::test

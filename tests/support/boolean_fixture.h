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
    // Every object of the model chosen, in list order.
    static void SelectAll() {
        ModelState& m = model();
        ClearSelection();
        for (Objektdaten* o : Walk(m.ObjectListHead, m.ObjectListTail))
            AppendSelectionEntry(o, m.SelectionHead, m.SelectionTail);
    }
};

}  // namespace kiv::test

#pragma once
// A model without windows for the transformation dialogs: the last object
// chosen, and the protocol as text.

#include <string>
#include <vector>

#include "core/model_state.h"
#include "core/object_lists.h"
#include "support/headless_fixture.h"

namespace kiv::test {

class TransformTest : public HeadlessModelTest {
protected:
    static void SelectLastObject() {
        ModelState& m = model();
        AppendSelectionEntry(m.ObjectListTail, m.SelectionHead, m.SelectionTail);
    }
    static std::vector<std::string> Protocol() {
        std::vector<std::string> lines;
        for (Texte* t = model().ProtocolHead; t; t = t->next) lines.push_back(t->line);
        return lines;
    }
};

}  // namespace kiv::test

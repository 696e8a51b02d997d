/*
 * Puts a menu command's surroundings in place by writing straight to the global model, pick and
 * preference state. Segments go in as protocol text and through a real regeneration, so a test
 * works on objects the program built itself. Tests then pick one with Object, hand it to Select,
 * MadeByLastCommand or PopupOn, run a command and read back Selection.
 */
#pragma once
// A menu command test: the command test's window and drawing, a scene of
// segments drawn, and the pick state a pop-up leaves on an object.

#include <string>
#include <vector>

#include "commands/last_command.h"
#include "core/list.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "protocol/protocol_append.h"
#include "support/command_fixture.h"
#include "support/protocol_lines.h"

namespace kiv::test {

class MenuCommandTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // Global state outlives a test, so the command remembered from an earlier one is wiped
        // here.
        lastCommand() = LastCommandState{};
    }

    // Segments 1 to count, drawn.
    static void DrawSegments(int count) {
        std::vector<std::string> lines;
        for (int k = 1; k <= count; ++k) {
            lines.push_back("STRECKE rot,1,Projekt");
            // For k = 3 this gives DEF(3,0,0,3,2,1): each segment has an x of its own, so no two
            // coincide.
            lines.push_back("  DEF(" + std::to_string(k) + ",0,0," + std::to_string(k) + ",2,1)");
        }
        Texte* first = AppendProtocolLines(lines);
        model().ReinterpretPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        // The count covers the whole model, so this holds only if the model had no objects before
        // the call.
        ASSERT_EQ(model().ObjectCount, count) << model().ErrorText;
    }
    // Counts from 0 in list order; an index past the end gives nullptr.
    static Objektdaten* Object(int index) {
        int k = 0;
        for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail))
            if (k++ == index) return object;
        return nullptr;
    }
    static std::vector<Objektdaten*> Listed(SelectionEntry* head, SelectionEntry* tail) {
        std::vector<Objektdaten*> objects;
        if (head)
            for (SelectionEntry* entry : Walk(head, tail)) objects.push_back(entry->object);
        return objects;
    }
    static std::vector<Objektdaten*> Selection() { return Listed(model().SelectionHead, model().SelectionTail); }
    static void Select(Objektdaten* object) { AppendSelectionEntry(object, model().SelectionHead, model().SelectionTail); }
    static void MadeByLastCommand(const std::vector<Objektdaten*>& objects) {
        ModelState& m = model();
        // Emptied first, so the given objects replace the earlier ones instead of joining them.
        FreeList(m.MadeObjectsHead, m.MadeObjectsTail);
        for (Objektdaten* object : objects) AppendSelectionEntry(object, m.MadeObjectsHead, m.MadeObjectsTail);
    }
    // As a pop-up opened on the object leaves it.
    static void PopupOn(Objektdaten* object) {
        pick().PickedObject = object;
        prefs().SelectionPreset = 1;
    }
};

}  // namespace kiv::test

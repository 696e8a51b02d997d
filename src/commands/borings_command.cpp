// The boring commands: the solid picked, the cross-section drawn in the
// drawing, the hole drilled along the viewing direction.

#include "commands/borings_command.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "commands/boolean_commands.h"
#include "commands/command_framework.h"
#include "commands/object_selection.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "display/view_state.h"
#include "geometry/face_planes.h"
#include "geometry/solid_predicates.h"
#include "kernel/boolean_engine.h"
#include "kernel/borings.h"
#include "picking/pickers.h"
#include "picking/polygon_input.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"
#include "platform/wait_cursor.h"

namespace kiv {

namespace {

constexpr std::array<TextPair, 3> BoringTitles = {{
    {"PRISM. BORING:  ", "PRISM. BOHRUNG:  "},
    {"REGUL. PRISM. BORING:  ", "REGELM. PRISM. BOHRUNG:  "},
    {"CYL. BORING:  ", "ZYL. BOHRUNG:  "},
}};

constexpr std::array<TextPair, 3> SectionPrompts = {{
    {"draw or select the cross-section of the BORING PRISM, close by hitting <ENTER>",
     "zeichne oder wähle den Querschnitt des BOHRPRISMAS, schließen mit<ENTER>"},
    {"draw axis (image is a point) and edge of the BORING PRISM", "zeichne (proj.) Achse und Kante des BOHRPRISMAS"},
    {"draw axis (image is a point) and line of the BORING CYLINDER",
     "zeichne (proj.) Achse und Erzeugende des BOHRZYLINDERS"},
}};

std::string CancelHint() { return CurrentText(PromptTexts[10]); }

// The pop-up's object, else picks until a solid is taken or Esc.
Objektdaten* ChooseSolid(const std::string& title) {
    PickState& p = pick();
    // A preset object is handed back as it stands, with no prompt and no test here that it is a
    // solid.
    if (prefs().SelectionPreset && p.PickedObject) return p.PickedObject;
    const std::string prompt = title + CurrentText(PromptTexts[6]) + CancelHint();
    ui().setDrawingCursor(DrawingCursor::Pick);
    prefs().PickSolidsOnly = 1;
    Objektdaten* solid = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    // A miss leaves solid nil and asks again. The closing main window must also end the loop, or
    // the program would keep prompting; solid is then still nil and the caller ends as after Esc.
    do PickObject(false, prompt, solid, ok, key);
    while (!solid && key != PickEscKey && p.MainWindowClosing == 0);
    ui().setDrawingCursor(DrawingCursor::Arrow);
    // The filter is shared with the other pickers, so it has to be lifted before returning;
    // EndBoring lifts it once more.
    prefs().PickSolidsOnly = 0;
    return key == PickEscKey ? nullptr : solid;
}

// The corners of the cross-section: 0 for a cancelled corner-count dialog.
int32_t SectionCorners(int32_t kind, const CornerCountQuestion& askCorners) {
    if (kind == CylindricalBoring) return CylinderBoringCorners;
    // The prismatic boring gets -1 for an open number of corners, which the caller must be able to
    // tell from 0, its sign to give up. A missing askCorners counts as a cancelled dialog.
    if (kind != RegularBoring) return -1;
    const std::optional<int32_t> count = askCorners ? askCorners() : std::nullopt;
    return count ? *count : 0;
}

// Copies the positions out so that the nodes can be freed before drilling; a nil head gives an
// empty section.
std::vector<Vector3> SectionPoints(PointNode* head, PointNode* tail) {
    std::vector<Vector3> points;
    if (head)
        for (const PointNode* node : Walk(head, tail)) points.push_back(node->position);
    return points;
}

void EndBoring() {
    ModelState& m = model();
    prefs().PickSolidsOnly = 0;
    SetStatusText(ModelStatusText());
    if (m.ObjectListTail) ComputeFacePlanesShown(m.ObjectListTail);
    // The redraw and the highlight depend on ErrorText alone, whatever the outcome of the drilling
    // was.
    if (m.ErrorText.empty()) return;
    RegenerateScene(nullptr);
    if (m.ObjectListTail) displayServices().highlightObject(m.ObjectListTail);
}

}  // namespace

void DrillHoleCommand(int32_t kind, int32_t colourIndex, const CornerCountQuestion& askCorners, uint8_t& ok) {
    ModelState& m = model();
    ok = 0;
    // The titles and prompts are indexed by kind - 1, so this range check must stay ahead of them:
    // kind 1 reads entry 0 and kind 3 entry 2.
    if (kind < PrismaticBoring || kind > CylindricalBoring) return;
    const std::string title = CurrentText(BoringTitles[static_cast<size_t>(kind - 1)]);
    Objektdaten* solid = ChooseSolid(title);
    if (!solid) return EndBoring();
    // The solid has to be the only operand of the difference, so an earlier selection goes first.
    ClearSelection();
    if (!AddOperandToSelection(solid, BooleanDifference)) return RegenerateScene(nullptr);
    if (IsNonStandardSolid(solid)) ShowNumberedMessageNear(300, 0, 0);
    int32_t count = SectionCorners(kind, askCorners);
    if (count == 0) {
        ClearSelection();
        SetStatusText(ModelStatusText());
        return;
    }
    SetStatusText(CurrentText(SectionPrompts[static_cast<size_t>(kind - 1)]) + CancelHint());
    PointNode *head = nullptr, *tail = nullptr;
    uint8_t convex = 0;
    DrawPolygonByMouse(0, kind, colourIndex, head, tail, count, convex);
    SetStatusText("");
    const std::vector<Vector3> section = SectionPoints(head, tail);
    FreePointList(head, tail);
    // Fewer than three points enclose no area. An empty list ends here too, with the selection
    // dropped and the scene redrawn.
    if (section.size() < 3) {
        ClearSelection();
        ClearDisplayList();
        RegenerateScene(nullptr);
        return EndBoring();
    }
    const auto& colours = prefs().ColourNames;
    // An index outside the table falls back to entry 0: with ten names, 9 is kept while 10 and -1
    // both give 0.
    const size_t entry = colourIndex >= 0 && static_cast<size_t>(colourIndex) < colours.size() ? colourIndex : 0;
    // Cleared just before drilling, since a text left by an earlier command would make EndBoring
    // redraw the scene.
    m.ErrorText.clear();
    const bool cylinder = kind == CylindricalBoring;
    SetWaitCursor(HourglassCursor);
    // The interactive calls draw the result and show any failure themselves. A repaired result can
    // replay the whole protocol, which frees solid, so after this call only ObjectListTail may be
    // used.
    const Outcome<Objektdaten*> drilled = DrillHole(solid, section, view().ViewDirection, convex != 0, cylinder,
                                                    colours[entry], BooleanWindowCalls(true));
    ok = drilled ? 1 : 0;
    SetWaitCursor(ArrowCursor);
    EndBoring();
}

}  // namespace kiv

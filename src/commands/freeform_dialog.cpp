/*
 * Turns the selected objects into the support grid of a freeform surface and writes its definition
 * to the protocol. TakeSupportChoice comes first: a single object must already be a grid, while
 * several curves are brought to one point count. WriteFreeFormSurface then takes or builds the
 * grid, tries the mesh, and only after that removes curves and appends lines. Both read the
 * model's selection list, which therefore has to survive between them; it is freed after a
 * successful write or a refused choice.
 */
#include "commands/freeform_dialog.h"

#include <algorithm>
#include <vector>

#include "core/grid_sizes.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/small_geometry.h"
#include "display/regenerate.h"
#include "kernel/polyline_objects.h"
#include "platform/display_services.h"
#include "platform/failure_window.h"
#include "protocol/definition_lines.h"
#include "protocol/definition_replacement.h"
#include "protocol/freeform_net.h"
#include "protocol/object_store.h"
#include "protocol/object_text_writer.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

// Language 1 is German; any other value gets the English text.
const std::string& InLanguage(const std::string& german, const std::string& english) {
    return prefs().CurrentLanguage == 1 ? german : english;
}

// The pointers still belong to the selection list and are invalid after FreeSelection.
std::vector<SelectionEntry*> SelectionEntries() {
    std::vector<SelectionEntry*> entries;
    ModelState& m = model();
    if (m.SelectionHead)
        for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail)) entries.push_back(entry);
    return entries;
}

void FreeSelection() {
    ModelState& m = model();
    FreeList(m.SelectionHead, m.SelectionTail);
}

// Answers 1 as the sign of differing counts: 5, 5, 5 gives 5, but 5, 5, 7 gives 1, which no
// request for one or more segments matches. The list must not be empty, as its front is read.
int32_t SamePointCount(const std::vector<SelectionEntry*>& entries) {
    for (const SelectionEntry* entry : entries)
        if (entry->object->pointCount != entries.front()->object->pointCount) return 1;
    return entries.front()->object->pointCount;
}

// Every curve resampled through the same number of spline samples, a
// multiple of every edge count, so that each keeps its own points.
ChoiceOutcome ResampleCurves(const std::vector<SelectionEntry*>& entries, int32_t segments) {
    // The wanted number joins the edge counts so that the samples also divide evenly into new
    // segments. With 4 segments and curves of 6 and 10 edges the result is 60: 15 samples per new
    // segment, 10 and 6 per old edge.
    std::vector<int32_t> counts = {segments};
    // A curve without edges counts as one, which keeps zero out of the multiple.
    for (const SelectionEntry* entry : entries) counts.push_back(std::max(entry->object->edgeCount, 1));
    const int32_t samples = ArrayLeastCommonMultiple(counts);
    // A result below 1 is refused like one that is too large. No curve has been replaced yet, but
    // the selection is dropped, so the user has to select again.
    if (samples < 1 || samples > MaxSupportSamples) {
        FreeSelection();
        return {false, 0,
                InLanguage("Die Stützpolygone bräuchten über " + std::to_string(MaxSupportSamples) +
                               " Stützstellen: andere Segmentanzahl wählen!",
                           "the master polygons would need more than " + std::to_string(MaxSupportSamples) +
                               " samples: choose another number of segments!")};
    }
    for (SelectionEntry* entry : entries) {
        std::string error;
        Objektdaten* curve = SplineObjectFromPolyline(*entry->object, segments, samples, error);
        if (!curve) return {};
        Objektdaten* old = entry->object;
        entry->object = curve;  // before the delete, which drops the old object's entries
        DeleteObject(1, old);
    }
    return ChoiceOutcome{true, 0, {}};
}

}  // namespace

// Finds the largest common divisor of n and m that is smaller than half the lesser one, or 1 if
// there is none. For 12 and 8 only 2 and 3 are tried, and the answer is 2; 4 divides both but is
// no longer below half of 8.
int32_t GridStepGuess(int32_t n, int32_t m) {
    int32_t step = 1;
    for (int32_t d = 2; 2 * d < std::min(n, m); ++d)
        if (n % d == 0 && m % d == 0) step = d;
    return step;
}

ChoiceOutcome TakeSupportChoice(int32_t segmentsWanted, SupportChoice& choice) {
    const std::vector<SelectionEntry*> entries = SelectionEntries();
    if (entries.empty()) return {};
    choice = {0, static_cast<int32_t>(entries.size()), false};
    if (entries.size() == 1) {
        // Both numbers are overwritten with the grid's own; zero points mean that the object is no
        // grid, which message 282 tells.
        MeshGridSize(entries.front()->object, choice.pointsPerPolygon, choice.polygonCount);
        if (choice.pointsPerPolygon == 0) {
            FreeSelection();
            return {false, 282, {}};
        }
        return ChoiceOutcome{true, 0, {}};
    }
    choice.pointsPerPolygon = SamePointCount(entries);
    // A polygon of n segments has n + 1 points: for 8 wanted segments, curves that all have 9
    // points are left as they are, and any other set is resampled.
    if (choice.pointsPerPolygon != segmentsWanted + 1) {
        ChoiceOutcome resampled = ResampleCurves(entries, segmentsWanted);
        if (!resampled.ok) return resampled;
        choice.pointsPerPolygon = segmentsWanted + 1;
        choice.modified = true;
    }
    return ChoiceOutcome{true, 0, {}};
}

std::string SupportChoiceText(const SupportChoice& choice) {
    // Shown as segments, not points: 9 points read as 8. The singular has a message of its own.
    const int32_t segments = choice.pointsPerPolygon - 1;
    return " \n" + std::to_string(choice.polygonCount) + MessageText(281) + "\n" + std::to_string(segments) +
           MessageText(segments == 1 ? 284 : 283) + "\n" +
           (choice.modified ? InLanguage("modifiziert", "modified") : std::string());
}

namespace {

// Two or more curves make a new grid; they go only once it carries a surface.
Objektdaten* SupportObjectOfSelection(int32_t& columns, int32_t& rows) {
    const std::vector<SelectionEntry*> entries = SelectionEntries();
    if (entries.empty()) return nullptr;
    if (entries.size() == 1) {
        MeshGridSize(entries.front()->object, columns, rows);
        // Zero columns mark an object that is no grid.
        return columns > 0 ? entries.front()->object : nullptr;
    }
    const Objektdaten& first = *entries.front()->object;
    PointNode* head = nullptr;
    PointNode* tail = nullptr;
    // The group number is negative for a locked group, so the name is looked up by its absolute
    // value.
    Objektdaten* grid =
        CreateGridObject(0, first.lineWidth, GroupName(std::abs(first.group)), rows, columns, tail, head, TellAtOnce);
    if (grid) displayServices().updateMenuState();
    return grid;
}

std::string MeshErrorOf(Objektdaten* support, int32_t subdivision, int32_t columns, int32_t rows) {
    matrix x, y, z, nx, ny, nz;
    // Columns and rows count points, while the arrays take the highest index: 9 by 5 points are
    // passed as 8 and 4.
    GridToCoordinateArrays(columns - 1, rows - 1, support->firstPoint, support->lastPoint, x, y, z);
    int32_t m = columns - 1;
    int32_t n = rows - 1;
    FreeFormSurfaceMesh(subdivision, m, n, x, y, z, nx, ny, nz);
    // The mesh is only a trial and its arrays are dropped; what counts is the error text, taken
    // over and cleared so that it does not turn up again later.
    std::string error = model().ErrorText;
    model().ErrorText.clear();
    return error;
}

// The support set's name; one whose definition runs over several lines is
// frozen into an object text of its own first.
std::string StoredSupportName(Objektdaten* support) {
    std::string name, colour, group;
    int width = 1;
    ParseObjectLineWithGroup(support->firstLine->line, name, colour, group, width);
    // A definition of one line can be referred to by the name it carries.
    if (support->firstLine == support->lastLine) return name;
    // Number 42 gives the name ~0000042 and the file ~0000042.dat; the name is returned without
    // the ending.
    name = "~" + IntToZeroPaddedText(NewTempNumber(), 7);
    protocolComposition().CurrentLine = name + ".dat";
    ReplaceDefinitionByFileReference(support, support->colourName);
    WriteObjectFile(name + ".dat", support);
    return name;
}

void AppendLine(const std::string& text) {
    protocolComposition().CurrentLine = text;
    AppendProtocolLine();
}

}  // namespace

FreeFormWriteOutcome WriteFreeFormSurface(bool keepCurves, int32_t subdivision, const std::string& subdivisionText) {
    // The objects are noted before anything is deleted, because deleting an object also drops its
    // selection entries.
    std::vector<Objektdaten*> curves;
    for (const SelectionEntry* entry : SelectionEntries()) curves.push_back(entry->object);
    int32_t columns = 0, rows = 0;
    Objektdaten* support = SupportObjectOfSelection(columns, rows);
    if (!support || !support->firstLine) return {false, MessageText(282)};
    const bool madeHere = curves.size() > 1;
    // The trial comes before any curve is deleted or line appended, so a refusal leaves the curves
    // and the protocol as they were.
    if (std::string error = MeshErrorOf(support, subdivision, columns, rows); !error.empty()) {
        if (madeHere) DeleteObject(1, support);  // a chosen stored set stays the user's
        return {false, error};
    }
    if (madeHere && !keepCurves)
        for (Objektdaten* curve : curves) DeleteObject(1, curve);
    ProtocolComposition& p = protocolComposition();
    AppendLine("FREIFORM " + CurrentHeaderStyleText());
    // Remembered right after the header line is appended, because the run at the end starts from
    // this line.
    p.NewObjectFirstLine = p.LastAppendedLine;
    // The name has to be read before the delete, as it comes from the support object's own
    // definition line.
    const std::string name = StoredSupportName(support);
    // The support goes as an object of its own; the DEF line refers to it by name.
    DeleteObject(1, support);
    AppendLine("  DEF(" + name + "," + subdivisionText + ")");
    FreeSelection();
    // Runs the new lines, header and DEF, once both stand in the protocol.
    RegenerateScene(p.NewObjectFirstLine);
    return FreeFormWriteOutcome{true, {}};
}

}  // namespace kiv

/*
 * Finds the support grid behind a picked surface and builds new objects from it: a parallel
 * surface or curves along the borders. FindSupportGrid tries the grid object in the model, then on
 * request the stored support text, and last a subsampling of the surface's mesh. Its result is
 * what WriteOffsetSurface works on and uses up. New objects come about by appending protocol lines
 * and running them, so a failed run has to take its lines out again. Grid points are addressed row
 * by row with 1-based indices.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "commands/freeform_dialog.h"
#include "commands/command_framework.h"
#include "commands/polygon_face_question.h"
#include "core/formula_parser.h"
#include "core/grid_sizes.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "display/regenerate.h"
#include "geometry/support_polygon_sets.h"
#include "kernel/object_registration.h"
#include "kernel/polyline_objects.h"
#include "platform/display_services.h"
#include "platform/failure_window.h"
#include "protocol/definition_lines.h"
#include "protocol/freeform_net.h"
#include "protocol/object_store.h"
#include "protocol/protocol_append.h"
#include "protocol/transform_lines.h"

namespace kiv {

namespace {

std::string Upper(std::string text) {
    // The cast matters: toupper is undefined for negative char values, which umlauts can have.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The support name and the subdivision text of the DEF line.
bool DefLineFields(const Objektdaten* surface, std::string& name, std::string& subdivision) {
    if (!surface->firstLine || surface->firstLine == surface->lastLine) return false;
    const std::string& line = surface->firstLine->next->line;
    int open = 0, close = 0;
    FindParentheses(1, line, open, close);
    if (open < 1 || close <= open) return false;
    // The positions count from 1, so open as a 0-based index is already the character after the
    // parenthesis. For "  DEF(KURVE,4)" open is 6 and close 14, which gives the 7 characters
    // "KURVE,4". The split is at the first comma, so further commas stay in the subdivision text.
    const std::string inside = line.substr(static_cast<size_t>(open), static_cast<size_t>(close - open - 1));
    const size_t comma = inside.find(',');
    if (comma == std::string::npos) return false;
    name = Trimmed(inside.substr(0, comma));
    subdivision = Trimmed(inside.substr(comma + 1));
    return !name.empty();
}

// The subdivision may be a formula, so it is evaluated and rounded: 3.5 gives 4. Text that can't
// be evaluated gives 0, which FindSupportGrid refuses as a step below 1.
int32_t RoundedValue(const std::string& text) {
    Extended value = 0;
    std::string message;
    int32_t position = 0;
    if (!EvaluateFormula(1, text, value, message, position) || !std::isfinite(static_cast<double>(value))) return 0;
    return static_cast<int32_t>(std::lround(static_cast<double>(value)));
}

Objektdaten* StoredGridOf(const std::string& name, Objektdaten* surface) {
    const std::string wanted = Upper(name);
    ModelState& m = model();
    if (!m.ObjectListHead) return nullptr;
    // The name is searched as a part of the header line, so S1 would also hit S10; the object must
    // therefore pass the point test against the surface as well. The first match in list order is
    // taken.
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (object != surface && object->visible && object->firstLine &&
            Upper(object->firstLine->line).find(wanted) != std::string::npos &&
            ObjectPointsContained(object, surface))
            return object;
    return nullptr;
}

Objektdaten* GridFromMesh(Objektdaten* surface, int32_t n, int32_t m, int32_t step) {
    // Needs a step of at least 1 that divides n and m. With n = 12, m = 8 and step 4, every fourth
    // mesh point is kept, giving 4 columns and 3 rows.
    int32_t columns = n / step + 1;
    int32_t rows = m / step + 1;
    PointNode* head = nullptr;
    PointNode* tail = nullptr;
    SubsampleGridPoints(*surface, columns, rows, step, tail, head);
    Objektdaten* grid =
        CreateGridObject(0, surface->lineWidth, GroupName(std::abs(surface->group)), rows, columns, tail, head,
                         TellAtOnce);
    if (grid) displayServices().updateMenuState();
    // On success the points belong to the grid object; they are freed here only when none was
    // made.
    if (!grid && head) FreeList(head, tail);
    return grid;
}

void AppendLine(const std::string& text) {
    protocolComposition().CurrentLine = text;
    AppendProtocolLine();
}

// Takes back lines just appended, keeping ProtocolLineCount in step; it stops early when the
// protocol runs empty.
void DropLastProtocolLines(int count) {
    ModelState& m = model();
    for (int i = 0; i < count && m.ProtocolTail; ++i) {
        Texte* last = m.ProtocolTail;
        Unlink(last, m.ProtocolHead, m.ProtocolTail);
        FreeNode(last);
        --m.ProtocolLineCount;
    }
}

// The support set's name as the object-file cache keys it: no folder, no extension.
std::string CacheKey(const std::string& name) {
    // "sets/Kurve.dat" becomes "Kurve". Only the last dot counts, so "a.b.dat" gives "a.b".
    const size_t slash = name.find_last_of("/\\");
    std::string key = slash == std::string::npos ? name : name.substr(slash + 1);
    if (const size_t dot = key.rfind('.'); dot != std::string::npos) key.erase(dot);
    return Trim(key);
}

// The support set read back from its stored text and moved by the surface's
// own transformation lines, as the surface was.
Objektdaten* GridFromStoredSupport(Objektdaten* surface, const std::string& name) {
    if (FindCachedObjectFile(CacheKey(name)) < 0) return nullptr;
    AppendLine(Trim(name) + " " + surface->colourName + "," + std::to_string(surface->lineWidth) + "," +
               GroupName(std::abs(surface->group)));
    Texte* header = protocolComposition().LastAppendedLine;
    RegenerateScene(header);
    Objektdaten* grid = model().ObjectListTail;
    // The run succeeded if the last object in the list starts at the appended header. Otherwise
    // the line is removed, provided it is still the protocol's tail.
    if (!grid || grid->firstLine != header) {
        model().ErrorText.clear();
        if (model().ProtocolTail == header) DropLastProtocolLines(1);
        return nullptr;
    }
    const Texte* def = surface->firstLine->next;
    // Lines after the DEF line are the surface's transformations, applied in their order. When the
    // DEF line is the last one there are none. The second argument is the number of
    // comma-separated fields: two commas mean 3.
    if (def && def != surface->lastLine)
        for (const Texte* line : Walk(def->next, surface->lastLine))
            ApplyTransformationLine(line->line, CountChar(",", line->line) + 1, grid, TellAtOnceKeepingText);
    ConvertToStoredObjectShown(0, grid);  // stored as moved, so that a rerun builds it there
    RegenerateScene(nullptr);
    return grid;
}

}  // namespace

bool IsFreeFormObject(const Objektdaten* object) {
    return object && object->firstLine && Upper(object->firstLine->line).find("FREIFORM") != std::string::npos;
}

SupportGridOfSurface FindSupportGrid(Objektdaten* surface, bool storedSupport) {
    SupportGridOfSurface found;
    found.surface = surface;
    std::string name;
    const bool freeForm = IsFreeFormObject(surface) && DefLineFields(surface, name, found.subdivisionText);
    if (freeForm) {
        found.step = RoundedValue(found.subdivisionText);
        found.grid = found.step >= 1 ? StoredGridOf(name, surface) : nullptr;
        if (!found.grid && found.step >= 1 && storedSupport) found.grid = GridFromStoredSupport(surface, name);
    }
    int32_t n = 0, m = 0;
    TriangulatedGridSize(surface, n, m);
    // This return also guards the division below: a step under 1 must not get past it. For other
    // surfaces GridStepGuess supplies at least 1.
    if (n == 0 || (freeForm && found.step < 1)) {
        found.message = 286;
        return found;
    }
    if (!freeForm) {
        found.step = GridStepGuess(n, m);
        found.subdivisionText = std::to_string(found.step);
    }
    // With n = 12 and step 4 the segments field gets 3.
    found.segments = n / found.step;
    // A grid already found needs no subsampling, so the divisibility test applies just to the
    // rebuild from the mesh.
    if (found.grid) return found;
    if (n % found.step != 0 || m % found.step != 0) {
        found.message = 286;
        return found;
    }
    found.grid = GridFromMesh(surface, n, m, found.step);
    if (!found.grid) found.message = 286;
    return found;
}

bool WriteOffsetSurface(SupportGridOfSurface& found, Extended distance, const std::string& subdivisionText) {
    Objektdaten* grid = found.grid;
    ModelState& model_ = model();
    // The shared way out before any FREIFORM line is written: it clears the error text and deletes
    // the support grid, since the caller is promised that the grid is gone on failure too.
    const auto fail = [&] {
        model_.ErrorText.clear();
        if (found.grid) DeleteObject(1, found.grid);
        found.grid = nullptr;
        return false;
    };
    const Outcome<SupportGridSize> size = grid ? SupportPolygonSetSize(grid) : Fail(Fault::BadOperands);
    if (!size) return fail();
    const int32_t m = size.value().m, n = size.value().n;
    model_.ErrorText.clear();  // what the offset leaves there is its own refusal
    matrix x, y, z, ox, oy, oz;
    GridToCoordinateArrays(m, n, grid->firstPoint, grid->lastPoint, x, y, z);
    OffsetFreeFormSurface(found.step, m, n, distance, x, y, z, ox, oy, oz);
    if (!model_.ErrorText.empty()) return fail();
    PointNode* head = nullptr;
    PointNode* tail = nullptr;
    CoordinateArraysToPoints(m + 1, n + 1, ox, oy, oz, tail, head);
    int32_t rows = n + 1, columns = m + 1;
    Objektdaten* offset =
        CreateGridObject(0, grid->lineWidth, GroupName(std::abs(grid->group)), rows, columns, tail, head, TellAtOnce);
    if (!offset) {
        if (head) FreeList(head, tail);
        return fail();
    }
    displayServices().updateMenuState();
    std::string name, colour;
    int width = 1;
    // The stored name is read from the offset grid's header while that object still exists; the
    // DEF line refers to the grid by this name after both grids are deleted.
    ParseObjectLine(offset->firstLine->line, name, colour, width);
    ProtocolComposition& p = protocolComposition();
    AppendLine("FREIFORM " + CurrentHeaderStyleText());
    p.NewObjectFirstLine = p.LastAppendedLine;
    AppendLine("  DEF(" + name + "," + subdivisionText + ")");
    DeleteObject(1, grid);
    DeleteObject(1, offset);
    found.grid = nullptr;
    RegenerateScene(p.NewObjectFirstLine);
    if (model_.ErrorText.empty()) return true;
    model_.ErrorText.clear();
    // The header and the DEF line are the two lines taken back. The model is then rebuilt from the
    // whole protocol, which no longer holds the failed surface.
    DropLastProtocolLines(2);
    ClearModel();
    RegenerateScene(model_.ProtocolHead);
    return false;
}

Objektdaten* MakeGridBoundaryCurve(Objektdaten* surface, int kind, int32_t n, int32_t m) {
    // With n = 3 and m = 2 a row has 4 points. Kind 1 takes points 1 to 4, kind 2 takes 9 to 12,
    // kind 3 takes 1, 5, 9 and kind 4 takes 4, 8, 12. Cell centres come after the grid points and
    // are not reached.
    const long row = n + 1;
    long first = 1, last = n + 1, stride = 1;
    if (kind == 2) first = m * row + 1, last = (m + 1) * row;
    if (kind == 3) last = m * row + 1, stride = row;
    if (kind == 4) first = n + 1, last = (m + 1) * row, stride = row;
    matrix x, y, z;
    for (long index = first; index <= last; index += stride) {
        const PointNode* point = At(index, surface->firstPoint, surface->lastPoint);
        x.push_back(point->position.x);
        y.push_back(point->position.y);
        z.push_back(point->position.z);
    }
    return CreatePolylineObject(1, CurrentColourName(), prefs().CurrentLineWidth, "", false, nullptr, nullptr, x, y,
                                z, PolygonFaceWanted, TellAtOnce);
}

namespace {

// A tube: every row of the grid ends where it starts.
bool RowsClosed(const Objektdaten* surface, int32_t n, int32_t m) {
    const long row = n + 1;
    for (long r = 0; r <= m; ++r) {
        const PointNode* start = At(r * row + 1, surface->firstPoint, surface->lastPoint);
        const PointNode* end = At(r * row + row, surface->firstPoint, surface->lastPoint);
        if (!PointsEqual(start->position, end->position)) return false;
    }
    return true;
}

}  // namespace

int MakeBoundaryCurves(Objektdaten* surface) {
    int32_t n = 0, m = 0;
    TriangulatedGridSize(surface, n, m);
    if (n == 0) return 0;
    const bool closed = RowsClosed(surface, n, m);
    int made = 0;
    // On a tube the first and last columns coincide along the seam, so just the two end rows
    // become curves. A curve that could not be made is not counted.
    for (int kind = 1; kind <= (closed ? 2 : 4); ++kind) made += MakeGridBoundaryCurve(surface, kind, n, m) != nullptr;
    return made;
}

}  // namespace kiv

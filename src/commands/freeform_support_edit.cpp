/*
 * Carries a change of one support point through to the surface, and at the end either stores the
 * changed grid or undoes everything. MoveSupportPoint recomputes the net from the whole grid and
 * writes it into the surface's existing points, so the mesh keeps its structure. FinishSupportEdit
 * closes the edit and must come last, because it deletes the grid object that SupportEdit points
 * to.
 */
#include "commands/freeform_support_edit.h"

#include "commands/command_framework.h"
#include "core/grid_sizes.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/number_format.h"
#include "core/text_lines.h"
#include "display/display_list.h"
#include "display/projection.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "geometry/face_planes.h"
#include "kernel/polyline_objects.h"
#include "protocol/definition_replacement.h"
#include "protocol/freeform_net.h"
#include "protocol/object_store.h"
#include "protocol/object_text_writer.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

// The first (n + 1)(m + 1) points take the net, each following centre the
// mean of its cell's corners.
void TakeNet(Objektdaten* surface, int32_t n, int32_t m, const matrix& x, const matrix& y, const matrix& z) {
    // Relies on the surface's point order: grid points row by row, then one centre per cell in the
    // same order. With n = 2 and m = 1, indices 0 to 5 are the grid and 6 and 7 the centres; the
    // second cell has a = 1 and the corners 1, 2, 4 and 5.
    std::vector<PointNode*> points;
    for (PointNode* p : Walk(surface->firstPoint, surface->lastPoint)) points.push_back(p);
    const size_t row = static_cast<size_t>(n) + 1;
    const size_t gridCount = row * (static_cast<size_t>(m) + 1);
    for (size_t i = 0; i < gridCount; ++i) MovePoint(*points[i], {x[i], y[i], z[i]});
    size_t centre = gridCount;
    for (size_t r = 0; r < static_cast<size_t>(m); ++r)
        for (size_t c = 0; c < static_cast<size_t>(n); ++c) {
            const size_t a = r * row + c;
            const Vector3 sum = points[a]->position + points[a + 1]->position + points[a + row]->position +
                                points[a + row + 1]->position;
            MovePoint(*points[centre++], 0.25L * sum);
        }
}

}  // namespace

bool MoveSupportPoint(SupportEdit& edit, int32_t index, const Vector3& position, std::string& errorText) {
    Objektdaten* grid = edit.found.grid;
    Objektdaten* surface = edit.found.surface;
    PointNode* point = At(index, grid->firstPoint, grid->lastPoint);
    if (!point) return false;
    int32_t columns = 0, rows = 0;
    MeshGridSize(grid, columns, rows);
    const Vector3 before = point->position;
    // The grid point moves first because the coordinate arrays are read from the grid's list; a
    // refused net puts it back.
    MovePoint(*point, position);
    matrix x, y, z, nx, ny, nz;
    GridToCoordinateArrays(columns - 1, rows - 1, grid->firstPoint, grid->lastPoint, x, y, z);
    // m and n go in as the grid's segment counts and come back as the net's. They must equal the
    // surface's own counts, since TakeNet reuses its points and adds none.
    int32_t m = columns - 1, n = rows - 1;
    FreeFormSurfaceMesh(edit.found.step, m, n, x, y, z, nx, ny, nz);
    int32_t meshN = 0, meshM = 0;
    TriangulatedGridSize(surface, meshN, meshM);
    if (!model().ErrorText.empty() || meshN != m || meshM != n) {
        errorText = model().ErrorText.empty() ? "error" : model().ErrorText;
        model().ErrorText.clear();
        MovePoint(*point, before);
        return false;
    }
    TakeNet(surface, meshN, meshM, nx, ny, nz);
    ComputeFacePlanesShown(surface);
    edit.changed = true;
    return true;
}

namespace {

// The surface's definition becomes its header and one DEF line naming the
// grid, stored under a new name.
void KeepMoves(SupportEdit& edit) {
    Objektdaten* grid = edit.found.grid;
    Objektdaten* surface = edit.found.surface;
    const std::string name = "~" + IntToZeroPaddedText(NewTempNumber(), 7);
    grid->firstLine->line = name;
    // The file has to be written before the grid is deleted, as it is made from that object.
    WriteObjectFile(name + ".dat", grid);
    DeleteObject(1, grid);
    protocolComposition().CurrentLine = "FREIFORM.DAT";
    ReplaceDefinitionByFileReference(surface, surface->colourName);
    ModelState& m = model();
    Texte* def = InsertTextLineAfter("  DEF(" + name + "," + std::to_string(edit.found.step) + ")",
                                     surface->firstLine, m.ProtocolTail);
    // The definition now ends at the DEF line, and the line count is raised by hand to match the
    // insertion. The undo snapshot follows last, so that it holds the finished change.
    surface->lastLine = def;
    ++m.ProtocolLineCount;
    SaveUndoSnapshot();
}

void DropMoves(SupportEdit& edit) {
    DeleteObject(1, edit.found.grid);
    ClearModel();
    ClearDisplayList();
    ActivateAllProtocolLines();
    RegenerateScene(model().ProtocolHead);
}

}  // namespace

void FinishSupportEdit(SupportEdit& edit, bool save) {
    if (edit.changed && save) KeepMoves(edit);
    else if (edit.changed) DropMoves(edit);
    else if (edit.found.grid) DeleteObject(1, edit.found.grid);
    // The grid is gone by now in all three cases, so the pointers in edit are cleared before
    // anything can use them.
    edit = {};
    ClearDisplayList();
    ModelState& m = model();
    FreePointChain(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    RegenerateScene(nullptr);
}

}  // namespace kiv

/*
 * Turns the current pan offset into a lasting move of the picked text object, in the model and in
 * its protocol lines. MoveTextObjectByPan first checks that the object can be moved, then sets its
 * points, rewrites its DEF line and removes the transformation lines behind it. Until those checks
 * and the projection succeed, neither the object nor its lines are changed.
 */
#include "display/text_object_move.h"

#include <string>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/text_utils.h"
#include "core/variables.h"
#include "display/pixel_conversion.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "platform/display_services.h"
#include "platform/pick_state.h"
#include "protocol/project_file_format.h"
#include "protocol/protocol_append.h"
#include "protocol/text_object_data.h"
#include "protocol/text_object_variables.h"

namespace kiv {

namespace {

constexpr int32_t RangeOrAnimated = 1;
constexpr int PositionDecimals = 2;

// Only a position written as three numbers can be written again.
bool PositionIsPlainNumbers(const std::string& defLine) {
    std::string parameters;
    if (!ParameterText(defLine, parameters)) return false;
    for (int n = 1; n <= 3; ++n) {
        int position = 0;
        Extended value = 0;
        if (!TryParseNumber(ExtractListField(',', parameters, n, position), value)) return false;
    }
    return true;
}

// The anchor moved so that its pixel moves by the pan offset, at the depth it had.
bool PannedAnchor(const Vector3& anchor, Vector3& moved) {
    // The projection is only a trial here, so the error code is put back whatever its outcome.
    const int32_t errorCode = model().ErrorCode;
    int32_t x = 0, y = 0;
    const bool seen = SpacePointToPixel(anchor, x, y);
    model().ErrorCode = errorCode;
    if (!seen) return false;
    const ViewState& v = view();
    Vector3 atPixel, atPannedPixel;
    PixelToSpacePoint(x, y, atPixel);
    PixelToSpacePoint(x + v.PanOffsetX, y + v.PanOffsetY, atPannedPixel);
    // The anchor seldom lies exactly on its pixel's space point, and that difference is kept.
    // Along one axis, an anchor at 10.3 with pixel points 10 and 15 moves to 15 - (10 - 10.3) =
    // 15.3.
    moved = atPannedPixel - (atPixel - anchor);
    return true;
}

std::string DefLine(const Vector3& p, const textobjekt& text) {
    const auto number = [](Extended x) { return FormatNumber(PositionDecimals, x); };
    return "  DEF(" +
           TextObjectParameterList(number(p.x), number(p.y), number(p.z), text.bold, text.italic, text.underline,
                                   text.viewDependent, text.size, text.fontName, text.text) +
           ")";
}

// Clears the references the protocol composition may hold to a line; it has to run before the line
// is freed.
void ForgetLine(const Texte* line) {
    ProtocolComposition& c = protocolComposition();
    if (c.LastAppendedLine == line) c.LastAppendedLine = nullptr;
    if (c.NewObjectFirstLine == line) c.NewObjectFirstLine = nullptr;
}

// The lines after the DEF line go, but those that follow a range variable:
// each would move the text again.
void DropTransformationLines(Objektdaten* object, Texte* defLine) {
    ModelState& m = model();
    Texte* kept = defLine;
    bool more = kept != object->lastLine;
    while (more && kept->next) {
        Texte* line = kept->next;
        // Decided before the line may be freed, so the walk ends with the object's last line and
        // does not run into the next object.
        more = line != object->lastLine;
        std::string parameters;
        if (ParameterText(line->line, parameters) && UsesVariables(parameters, RangeOrAnimated)) {
            // A line that stays becomes the new predecessor. With DEF, A, R, B and a range
            // variable in R, A and B are removed and R is linked behind DEF.
            kept = line;
            continue;
        }
        kept->next = line->next;
        if (line == m.ProtocolTail) m.ProtocolTail = kept;
        ForgetLine(line);
        FreeNode(line);
        m.ProtocolLineCount -= 1;
    }
    // The old last line may have been freed, so the object now ends at the last line kept, or at
    // the DEF line itself.
    object->lastLine = kept;
}

}  // namespace

void MoveTextObjectByPan() {
    Objektdaten* object = pick().PickedObject;
    if (!object || !object->textData || !object->firstPoint || !object->firstLine ||
        object->firstLine == object->lastLine || !object->firstLine->next)
        return;
    // The DEF line is expected directly after the object's first line, which is why an object with
    // a single line was turned away above.
    Texte* defLine = object->firstLine->next;
    if (!PositionIsPlainNumbers(defLine->line) || TextObjectUsesVariables(object)) return;
    Vector3 moved;
    if (!PannedAnchor(object->firstPoint->position, moved)) return;
    object->firstPoint->position = moved;
    object->insidePoint = moved;
    if (object->lastPoint) object->lastPoint->position = moved + Vector3{1, 0, 0};
    defLine->line = DefLine(moved, *object->textData);
    DropTransformationLines(object, defLine);
    // The bounds are updated only after the points have their new positions.
    UpdateObjectBounds(object);
    displayServices().reloadProtocolEditor();
    model().UndoSnapshotPending = 1;
}

}  // namespace kiv

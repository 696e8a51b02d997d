/*
 * Lets the user pick a curve and turns it into the input fields of a surface dialog. Capture
 * chooses between three ways: a parametric curve hands over its formulas, a single segment becomes
 * formulas over 0 to 1, and another curve is sorted, stored and described by its end heights and
 * segment count. The first two succeed without returning an object, because the fields say
 * everything; the third returns the object itself. Whether the dialog has a label decides the
 * prompt, the display fields and whether a parametric curve's formulas are used at all.
 */
#include "commands/guide_curve_capture.h"

#include <array>
#include <cmath>

#include "commands/command_framework.h"
#include "commands/curve_sorting.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "core/text_case.h"
#include "kernel/guide_curve_texts.h"
#include "kernel/object_registration.h"
#include "picking/pickers.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "protocol/curve_objects.h"
#include "protocol/definition_lines.h"
#include "protocol/project_file_format.h"
#include "protocol/project_management.h"

namespace kiv {

namespace {

constexpr TextPair CurvePrompt = {"select a curve, polygon or spline", "wähle Raumkurve, Polygon oder Spline"};
constexpr TextPair NearBeginText = {" (near start point (orientation))", " (etwa beim Anfangspunkt (Orientierung))"};
constexpr TextPair SegmentsText = {" segments", " Segmente"};

int DefinitionLineCount(const Objektdaten* object) {
    return object->firstLine ? static_cast<int>(Length(object->firstLine, object->lastLine)) : 0;
}

bool IsParametricCurve(const Objektdaten* object) {
    // The last test guarantees a second protocol line, which the DEF search below reads through
    // next.
    if (!object->firstLine || model().ProtocolLineCount <= 1 || object->firstLine == object->lastLine) return false;
    std::string name, colour;
    int width = 0;
    ParseObjectLine(object->firstLine->line, name, colour, width);
    return UpperCase(FileNameWithoutExt(name)) == "KURVE" && object->firstLine->next->line.find("DEF") != std::string::npos;
}

// Sets the display side after formulas were taken; a dialog without a label has none. The count
// stays editable in both cases, but the range is closed for a segment, whose formulas reach its
// end points at 0 and 1.
void ShowTakenFormulas(GuideCurveFields& fields, bool rangeEnabled) {
    if (!fields.hasLabel) return;
    fields.label.clear();
    fields.worldSystemLocked = true;
    fields.formulasShown = true;
    fields.rangeEnabled = rangeEnabled;
    fields.countEnabled = true;
}

void TakeCurveFormulas(Objektdaten* object, GuideCurveFields& fields) {
    // The six fields are x, y, z, start, end and count in this order. IsParametricCurve must have
    // been true, or there may be no next line.
    const std::array<std::string, 6> f = DefListFields(object->firstLine->next->line);
    fields.x = f[0], fields.y = f[1], fields.z = f[2];
    fields.start = f[3], fields.end = f[4], fields.count = f[5];
    ShowTakenFormulas(fields, true);
    pick().PickedObject = object;
}

// The segment's own DEF list when it is untransformed.
bool SegmentDefList(const Objektdaten* object, std::array<std::string, 6>& list) {
    // Two lines are the header and one definition; any further line means that the stored formulas
    // need not match the present position.
    if (DefinitionLineCount(object) != 2) return false;
    const std::string& line = object->lastLine->line;
    const size_t def = line.find("DEF");
    // DEF has to come before the first bracket. Without a bracket, find returns npos, the largest
    // value, and the line passes.
    if (def == std::string::npos || def > line.find('(')) return false;
    list = DefListFields(line);
    return true;
}

bool IsPlainNumber(const std::string& text) {
    Extended value = 0;
    return TryParseNumber(text, value);
}

bool IsZeroText(const std::string& text) {
    Extended value = 1;
    return TryParseNumber(text, value) && value == 0;
}

std::string SegmentCount(GuideCurveDialog dialog, const Vector3& p1, const Vector3& p2) {
    const Vector3 zAxis{0, 0, 1};
    // The cross product vanishes for a segment parallel to z: from (1,0,0) to (1,0,5) the
    // difference is (0,0,5) and the length 0.
    const bool alongZ = VecLength(Cross(p2 - p1, zAxis)) <= Epsilon;
    if (dialog == GuideCurveDialog::Revolution) {
        Extended s = 0, t = 0;
        Vector3 x;
        int32_t flag = 0;
        LineLineIntersection(p1, p2, {0, 0, 0}, zAxis, s, t, x, flag);
        // A segment parallel to z gets one division whatever the intersection flag says.
        return flag != 0 && !alongZ ? "40" : "1";
    }
    if (dialog == GuideCurveDialog::Helical) return alongZ ? "1" : "12";
    if (dialog == GuideCurveDialog::Conoid) return "12";
    return "1";
}

void TakeSegment(Objektdaten* object, GuideCurveDialog dialog, GuideCurveFields& fields) {
    pick().PickedObject = object;
    const Vector3 p1 = object->firstPoint->position;
    const Vector3 p2 = object->lastPoint->position;
    std::array<std::string, 6> list;
    const bool hasList = SegmentDefList(object, list);
    const std::array<Extended, 3> a = {p1.x, p1.y, p1.z};
    const std::array<Extended, 3> b = {p2.x, p2.y, p2.z};
    std::array<std::string*, 3> out = {&fields.x, &fields.y, &fields.z};
    // Fields 0 to 2 hold the start point and 3 to 5 the end point, so axis i pairs list[i] with
    // list[i + 3]. The two texts are joined only if both are formulas. One plain number is enough
    // to use the measured coordinates instead: from 2 to 5 these are a start of 2 and a difference
    // of 3.
    for (size_t i = 0; i < 3; ++i) {
        const std::string& from = list[i];
        const std::string& to = list[i + 3];
        *out[i] = !hasList || IsPlainNumber(from) || IsPlainNumber(to) ? LinearCoordinateText(a[i], b[i] - a[i])
                                                                         : FormulaSegmentText(from, to);
    }
    fields.start = "0";
    fields.end = "1";
    fields.count = SegmentCount(dialog, p1, p2);
    if (dialog == GuideCurveDialog::Profile && fields.labelName == "Lrad") {
        // The order matters: a zero z or y turns x into the bare parameter, and a zero x is looked
        // at only when neither of them is zero.
        if (IsZeroText(fields.z) || IsZeroText(fields.y)) fields.x = "t";
        else if (IsZeroText(fields.x)) fields.y = "t";
    }
    ShowTakenFormulas(fields, false);
}

void TakeCurveObject(Objektdaten* object, GuideCurveFields& fields) {
    const bool closed = CurveIsClosed(object);
    // A closed curve of 12 points has 12 segments, the last leading back to the first point; an
    // open one has 11. For the same reason a closed curve ends at its starting height.
    const int32_t segments = closed ? object->pointCount : object->pointCount - 1;
    const Extended startZ = object->firstPoint->position.z;
    const Extended endZ = closed ? startZ : object->lastPoint->position.z;
    fields.count = std::to_string(segments);
    fields.start = FormatNumber(4, startZ);
    fields.end = FormatNumber(4, endZ);
    if (!fields.hasLabel) return;
    fields.label = HeaderNamePart(object->firstLine->line) + "\n" + std::to_string(segments) +
                   CurrentText(SegmentsText);
    // The points are fixed now, so range and count are shown but cannot be edited.
    fields.formulasShown = false;
    fields.rangeEnabled = false;
    fields.countEnabled = false;
    fields.worldSystemLocked = true;
}

// A transformed curve keeps the shape it has now under a temporary name.
void FreezeTransformed(Objektdaten* object) {
    // A single protocol line carries no transformation, so there is nothing to freeze.
    if (object->firstLine == object->lastLine) return;
    ShowMessageNear(MessageText(225) + "\n" + FreezeUnderTempName(object), 0, 0);
}

// A leading blank in the prompt is a signal, not layout: it adds the hint about the start point
// here and sets the first argument of PickObject in PickCurve.
std::string PickPrompt(const std::string& prompt, const GuideCurveFields& fields) {
    if (!fields.hasLabel) return prompt;
    std::string text = prompt + CurrentText(CurvePrompt);
    if (!prompt.empty() && prompt[0] == ' ') text += CurrentText(NearBeginText);
    return text;
}

Objektdaten* PickCurve(const std::string& prompt, const GuideCurveFields& fields) {
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    prefs().Pick2DOnly = 1;
    PickObject(!prompt.empty() && prompt[0] == ' ', PickPrompt(prompt, fields), object, ok, key);
    // Reset before the result is looked at, so that Esc does not leave later picks restricted.
    prefs().Pick2DOnly = 0;
    return ok ? object : nullptr;
}

// The order matters: the present shape is frozen first, then sorted, then stored, and the fields
// are read last because heights and count come from the sorted points. If sorting fails, the
// object may already have been frozen.
GuideCurveCapture TakeAsObject(Objektdaten* object, GuideCurveFields& fields) {
    FreezeTransformed(object);
    const bool sorted = SortAndCleanPolygonObject(object);
    ModelState& m = model();
    // Freed ahead of the test, so the marked segments go after a failed sorting too.
    FreePointList(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    if (!sorted) return {};
    ConvertToStoredObjectShown(1, object);
    TakeCurveObject(object, fields);
    return {true, object};
}

GuideCurveCapture Capture(Objektdaten* object, GuideCurveDialog dialog, GuideCurveFields& fields) {
    if (IsParametricCurve(object)) {
        // More than two lines mean a transformed curve, whose formulas no longer describe where it
        // lies; it is taken by its points instead.
        if (!fields.hasLabel || DefinitionLineCount(object) > 2) return TakeAsObject(object, fields);
        TakeCurveFormulas(object, fields);
        return {true, nullptr};
    }
    if (object->pointCount == 2 && object->edgeCount == 1) {
        TakeSegment(object, dialog, fields);
        return {true, nullptr};
    }
    // One face is allowed, as a closed polygon may have it; objects with more are refused with a
    // message.
    if (object->faceCount > 1) {
        ShowNumberedMessageNear(149, 0, 0);
        return {};
    }
    return TakeAsObject(object, fields);
}

}  // namespace

// Unknown names give Other, for which a segment gets a count of 1.
GuideCurveDialog GuideCurveDialogOf(const std::string& formName) {
    if (formName == "Fdrehfl") return GuideCurveDialog::Revolution;
    if (formName == "Fschraubf") return GuideCurveDialog::Helical;
    if (formName == "Fkonoid") return GuideCurveDialog::Conoid;
    if (formName == "Frohrflneu") return GuideCurveDialog::Profile;
    return GuideCurveDialog::Other;
}

GuideCurveCapture CaptureGuideCurve(const std::string& prompt, GuideCurveDialog dialog, GuideCurveFields& fields) {
    const ModelState& m = model();
    if (m.ObjectCount == m.HiddenObjectCount) return {};
    // Picking replaces the status text, so it is kept here and put back on every way out below,
    // Esc included.
    const std::string status = GetStatusText();
    Objektdaten* object = PickCurve(prompt, fields);
    GuideCurveCapture result;
    if (object) result = Capture(object, dialog, fields);
    SetStatusText(status);
    return result;
}

}  // namespace kiv

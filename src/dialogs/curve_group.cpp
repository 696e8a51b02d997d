/*
 * Checks and writes out dialogs in which a curve is either typed as six texts or picked from the
 * drawing. ValidateCurveDialog sends the ordinary fields through ValidateDialog, then tests the
 * groups in order and last the checks that span groups; the first refusal ends it. After
 * acceptance, WriteCurveDialogObject composes the lines, remembers the typed ranges and writes the
 * object. The vector of captured curves runs parallel to dialog.curveGroups, and a null or absent
 * entry means typed. Field texts are changed in place along the way, so later steps see the
 * normalised texts.
 */
#include "dialogs/curve_group.h"

#include <algorithm>
#include <array>

#include "core/text_case.h"
#include "core/text_utils.h"
#include "geometry/curve_chains.h"
#include "protocol/curve_objects.h"
#include "protocol/definition_lines.h"
#include "protocol/formula_curves.h"

namespace kiv {

namespace {

// -1 means no such field. ShowRememberedRanges tests for it; GroupFields passes it on and its
// users index with it directly, so a group must name fields the dialog has.
int FieldIndex(const DialogDescription& dialog, const std::string& name) {
    for (size_t i = 0; i < dialog.fields.size(); ++i)
        if (dialog.fields[i].name == name) return static_cast<int>(i);
    return -1;
}

// The order x, y, z, start, end, count is relied on: ReadTypedCurve addresses the texts by
// position, and CurveDefText writes them in this order.
std::array<const std::string*, 6> GroupFieldNames(const CurveGroupSpec& g) {
    return {&g.x, &g.y, &g.z, &g.start, &g.end, &g.count};
}

std::array<int, 6> GroupFields(const DialogDescription& dialog, const CurveGroupSpec& g) {
    std::array<int, 6> indices{};
    const auto names = GroupFieldNames(g);
    for (size_t k = 0; k < 6; ++k) indices[k] = FieldIndex(dialog, *names[k]);
    return indices;
}

bool Captured(const CapturedCurves& captured, size_t g) { return g < captured.size() && captured[g]; }

// The same CurveChecks goes into ReadFormulaCurve as questions and comes back as answers for
// Answered. Asking for closedTouchesAxis also asks for closed.
CurveChecks Requested(const CurveAnswers& asked) {
    CurveChecks c;
    c.constantZ = asked.constantZ;
    c.crossesAxis = asked.crossesAxis;
    c.planar = asked.planar;
    c.closed = asked.closed || asked.closedTouchesAxis;
    c.closedTouchesAxis = asked.closedTouchesAxis;
    c.collinear = asked.collinear;
    return c;
}

CurveAnswers Answered(const CurveChecks& c, const Plane& plane) {
    return {c.constantZ != 0, c.crossesAxis != 0, c.planar != 0, c.closed != 0, c.closedTouchesAxis != 0,
            c.collinear != 0, plane.normal, plane.d};
}

DialogVerdict Refused(const DialogDescription& dialog, const CheckFailure& failure) {
    return {false, FieldIndex(dialog, failure.field), failure};
}

// A typed curve: no empty field, the formulas sampled, then the group's test.
DialogVerdict ReadTypedCurve(const DialogDescription& dialog, const CurveGroupSpec& g,
                             std::vector<FormField>& fields, const DialogFrame& frame, DialogEntries& entries,
                             CurveAnswers& answers) {
    const std::array<int, 6> at = GroupFields(dialog, g);
    for (int i : at)
        if (Trim(fields[static_cast<size_t>(i)].text).empty()) return {false, i, {}};
    auto text = [&](int k) -> std::string& { return fields[static_cast<size_t>(at[static_cast<size_t>(k)])].text; };
    FormulaCurveTexts texts{text(0), text(1), text(2), {text(3), text(4), text(5)}};
    CurveChecks checks = Requested(g.asked);
    Plane plane;
    const DialogPlacement placement{frame.left, frame.top, frame.width};
    const FormulaCheck read = ReadFormulaCurve(texts, checks, plane, &placement);
    const std::string* back[6] = {&texts.x, &texts.y, &texts.z, &texts.t.start, &texts.t.end, &texts.t.count};
    for (int k = 0; k < 6; ++k) text(k) = *back[k];  // the comma rule
    if (read.status != 0) {
        // focus and status count from 1, field positions from 0. A focus of 4 gives position 3,
        // the start; with no focus, a status of 9 is clamped to position 5, the count.
        const int field = std::clamp(read.focus > 0 ? read.focus - 1 : read.status - 1, 0, 5);
        return {false, at[static_cast<size_t>(field)], {}};
    }
    // entries was built before the curve was read, so it takes the rewritten texts here;
    // typedCheck and later checks would otherwise see the old ones.
    for (int k = 0; k < 6; ++k) entries.texts[static_cast<size_t>(at[static_cast<size_t>(k)])] = text(k);
    answers = Answered(checks, plane);
    if (g.typedCheck)
        if (std::optional<CheckFailure> failure = g.typedCheck(answers, entries))
            return Refused(dialog, *failure);
    return {true, -1, {}};
}

// The plane and closedness of a curve object.
CurveAnswers ObjectAnswers(const Objektdaten& object) {
    // Just planar, the plane and closed are found out for a captured curve; the remaining answers
    // keep their defaults, so a check across curves can't take them as tested.
    CurveAnswers answers;
    Plane plane;
    int32_t failed = 1;
    PlaneOfPointList({object.firstPoint, object.lastPoint}, plane, failed);
    answers.planar = failed == 0;
    answers.normal = plane.normal;
    answers.d = plane.d;
    answers.closed = CurveIsClosed(&object);
    return answers;
}

}  // namespace

bool CurveGroupUsed(const CurveGroupSpec& group, const std::vector<int>& choices) {
    return !group.usedUnder || group.usedUnder(choices);
}

// An object without a header line gives an empty name, which CurveDefText and RememberCurveRanges
// treat like a typed curve.
std::string CurveObjectName(const Objektdaten& object) {
    std::string name, colour, group;
    int width = 1;
    if (object.firstLine) ParseObjectLineWithGroup(object.firstLine->line, name, colour, group, width);
    return name;
}

DialogEntries CurveEntries(const DialogDescription& dialog, const std::vector<FormField>& fields,
                           const std::vector<int>& choices, bool basicMode, const CapturedCurves& captured) {
    DialogEntries entries = EntriesOf(dialog, fields, choices, basicMode);
    entries.curveNames.assign(dialog.curveGroups.size(), std::string());
    for (size_t g = 0; g < dialog.curveGroups.size(); ++g)
        if (Captured(captured, g)) entries.curveNames[g] = CurveObjectName(*captured[g]);
    return entries;
}

// Texts t, 0, 0, 0, 5 and 20 give "t,0,0,0,5,20". An index past the names falls back to the texts
// too.
std::string CurveDefText(const CurveGroupSpec& group, const DialogEntries& entries, size_t index) {
    if (index < entries.curveNames.size() && !entries.curveNames[index].empty()) return entries.curveNames[index];
    std::string text;
    for (const std::string* name : GroupFieldNames(group)) {
        if (!text.empty()) text += ",";
        text += entries.text(*name);
    }
    return text;
}

DialogVerdict ValidateCurveDialog(const DialogDescription& dialog, std::vector<FormField>& fields,
                                  const std::vector<int>& choices, const DialogFrame& frame, bool basicMode,
                                  const CapturedCurves& captured) {
    // The curve fields are the curves' own: ReadFormValues cannot read t.
    std::vector<FormField> others = fields;
    // Works on a copy with the fields of all groups disabled, captured and unused ones included,
    // so ValidateDialog leaves them to the steps below.
    for (const CurveGroupSpec& g : dialog.curveGroups)
        for (int i : GroupFields(dialog, g)) others[static_cast<size_t>(i)].enabled = false;
    const DialogVerdict verdict = ValidateDialog(dialog, others, choices, frame, basicMode);
    // Done before the verdict is looked at, so normalised texts reach the form on a refusal too.
    // Curve texts remain as entered until ReadTypedCurve rewrites them.
    for (size_t i = 0; i < fields.size(); ++i)
        if (others[i].enabled) fields[i].text = others[i].text;
    if (!verdict.ok) return verdict;
    DialogEntries entries = CurveEntries(dialog, fields, choices, basicMode, captured);
    std::vector<CurveAnswers> answers(dialog.curveGroups.size());
    for (size_t g = 0; g < dialog.curveGroups.size(); ++g) {
        const CurveGroupSpec& group = dialog.curveGroups[g];
        if (!CurveGroupUsed(group, choices)) continue;
        if (!Captured(captured, g)) {
            const DialogVerdict typed = ReadTypedCurve(dialog, group, fields, frame, entries, answers[g]);
            if (!typed.ok) return typed;
            continue;
        }
        if (group.objectCheck)
            if (std::optional<CheckFailure> failure = group.objectCheck(*captured[g], entries))
                return Refused(dialog, *failure);
        answers[g] = ObjectAnswers(*captured[g]);
    }
    CapturedCurves all = captured;
    // Padded with null so a check can index the curves by group even when the caller passed a
    // shorter vector.
    all.resize(dialog.curveGroups.size(), nullptr);
    for (const CurvesCheck& check : dialog.curvesChecks)
        if (std::optional<CheckFailure> failure = check(answers, all)) return Refused(dialog, *failure);
    if (!dialog.curvesEntriesChecks.empty())
        entries.curveNames = CurveEntries(dialog, fields, choices, basicMode, captured).curveNames;
    for (const CurvesEntriesCheck& check : dialog.curvesEntriesChecks) {
        const std::optional<CheckFailure> failure = check(answers, all, entries);
        // Copied back before the failure is looked at, so a text changed by a check shows in the
        // form even when refused.
        for (size_t i = 0; i < fields.size() && i < entries.texts.size(); ++i) fields[i].text = entries.texts[i];
        if (failure) return Refused(dialog, *failure);
    }
    return {true, -1, {}};
}

void RememberCurveRanges(const DialogDescription& dialog, const DialogEntries& entries) {
    for (size_t g = 0; g < dialog.curveGroups.size(); ++g) {
        const CurveGroupSpec& group = dialog.curveGroups[g];
        RememberedRange* kept = group.remembered;
        // With a captured curve the fields don't describe its range, so the remembered one is left
        // alone.
        if (!kept || (g < entries.curveNames.size() && !entries.curveNames[g].empty())) continue;
        // An empty remembered part stays empty: emptiness marks a part that isn't remembered. With
        // start "0" and end "", just the start takes the new text.
        if (!kept->start.empty()) kept->start = Trim(entries.text(group.start));
        if (!kept->end.empty()) kept->end = Trim(entries.text(group.end));
        if (!kept->count.empty()) kept->count = Trim(entries.text(group.count));
    }
}

void ShowRememberedRanges(const DialogDescription& dialog, DialogEntries& entries) {
    for (const CurveGroupSpec& group : dialog.curveGroups) {
        RememberedRange* kept = group.remembered;
        if (!kept) continue;
        // The flag is used up by the first call, which leaves the group's fields as they are;
        // later calls fill them.
        if (kept->skipFirstShowing) {
            kept->skipFirstShowing = false;
            continue;
        }
        const std::pair<const std::string*, const std::string*> pairs[3] = {
            {&group.start, &kept->start}, {&group.end, &kept->end}, {&group.count, &kept->count}};
        for (const auto& [name, text] : pairs) {
            const int i = FieldIndex(dialog, *name);
            if (i >= 0 && !text->empty()) entries.texts[static_cast<size_t>(i)] = *text;
        }
    }
}

std::vector<std::string> ComposeCurveDialogLines(const DialogDescription& dialog, std::vector<FormField>& fields,
                                                 const std::vector<int>& choices, bool basicMode,
                                                 const CapturedCurves& captured, const HeaderStyle& style) {
    TrimFormEdits(fields);
    DialogEntries entries = CurveEntries(dialog, fields, choices, basicMode, captured);
    // The completion may ask which curves were taken from the drawing.
    if (dialog.complete) {
        dialog.complete(entries);
        for (size_t i = 0; i < fields.size() && i < entries.texts.size(); ++i) fields[i].text = entries.texts[i];
        entries = CurveEntries(dialog, fields, choices, basicMode, captured);
    }
    return ComposeDialogLines(dialog, entries, style);
}

Texte* WriteCurveDialogObject(const DialogDescription& dialog, std::vector<FormField>& fields,
                              const std::vector<int>& choices, bool worldCoordinates, bool basicMode,
                              const CapturedCurves& captured) {
    // Starts false without groups, since an empty loop would otherwise count as all captured. With
    // one of two captured it ends false too, and worldCoordinates alone decides.
    bool allCaptured = !dialog.curveGroups.empty();
    for (size_t g = 0; g < dialog.curveGroups.size(); ++g) allCaptured = allCaptured && Captured(captured, g);
    const std::vector<std::string> lines =
        ComposeCurveDialogLines(dialog, fields, choices, basicMode, captured, CurrentHeaderStyle());
    // Must follow the composing, which trims and completes the fields in place.
    RememberCurveRanges(dialog, CurveEntries(dialog, fields, choices, basicMode, captured));
    return WriteObjectLines(lines, worldCoordinates || allCaptured);
}

}  // namespace kiv

/*
 * Builds the descriptions of two dialogs that turn formula texts and parameter ranges into the DEF
 * line of a surface. When the entries are read, the field texts are copied into the structure a
 * protocol reader takes, checked there and copied back as the reader left them. The reader's own
 * field number is then translated into an index of the dialog's fields. The order of the fields
 * therefore ties the descriptions, the two read functions and the DEF line together, and a change
 * in one place needs the same change in the others.
 */
#include "dialogs/formula_surface_dialogs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/model_state.h"
#include "core/number_format.h"
#include "core/text_case.h"
#include "dialogs/dialog_lines.h"
#include "platform/message_window.h"
#include "protocol/formula_curves.h"

namespace kiv {

namespace {

using Lines = std::vector<std::string>;

FieldSpec Field(const char* name, int tag, const char* text, Caption label) {
    return {name, tag, text, std::move(label), {}};
}

// The two ranges' fields, tags 1 to 6 after the formulas.
std::vector<FieldSpec> RangeFields(char first, char second, const char* a0, const char* a1, const char* m,
                                   const char* b0, const char* b1, const char* n) {
    const std::string a(1, first), b(1, second);
    // Each range keeps the order start, end, count, which the read functions rely on. The letters
    // after & differ between the two ranges so that their access keys do not collide in one
    // dialog.
    return {Field("x1", 1, a0, {"&" + a + "-Start:", "&" + a + " start:"}),
            Field("y1", 2, a1, {a + "-&Ende:", a + " &end:"}),
            Field("z1", 3, m, {"&Segmente:", "&segments:"}),
            Field("x2", 4, b0, {"&" + b + "-Start:", "&" + b + " start:"}),
            Field("y2", 5, b1, {b + "-E&nde:", b + " e&nd:"}),
            Field("z2", 6, n, {"Se&gmente:", "se&gments:"})};
}

DialogPlacement Placement(const DialogFrame& frame) { return {frame.left, frame.top, frame.width}; }

// Formulas the frame does not read: an empty one is focused without a word.
int FirstEmptyFormula(const std::vector<FormField>& f, int count) {
    for (int i = 0; i < count; ++i)
        if (Trim(f[static_cast<size_t>(i)].text).empty()) return i;
    return -1;
}

// Returns the index of the field to focus, or -1 when the entries are accepted. Indices 0 to 2 are
// the formulas, 3 to 5 the u range and 6 to 8 the v range.
int ReadParametricFields(std::vector<FormField>& f, const DialogFrame& frame) {
    if (const int empty = FirstEmptyFormula(f, 3); empty >= 0) return empty;
    FormulaSurfaceTexts texts{f[0].text, f[1].text, f[2].text, {f[3].text, f[4].text, f[5].text},
                              {f[6].text, f[7].text, f[8].text}};
    const DialogPlacement placement = Placement(frame);
    // Set by the reader to the failing formula, counted from 1. A focus of 1 uses it, with 0 taken
    // as the first formula; a range focus is shifted by one instead, so 4, the u count, gives
    // index 5 and 5, the v start, gives index 6.
    int32_t formula = 0;
    const FormulaCheck check = ReadFormulaSurfaces(texts, formula, &placement);
    const std::string* read[9] = {&texts.x,     &texts.y,   &texts.z,     &texts.u.start, &texts.u.end,
                                  &texts.u.count, &texts.v.start, &texts.v.end, &texts.v.count};
    // Done before the status is examined, so a refused entry also shows its rewritten text.
    for (size_t i = 0; i < 9; ++i) f[i].text = *read[i];  // the comma rule
    if (check.status == 0) return -1;
    if (check.status == TooFewSurfaceParameters) {
        ShowMessageNear(model().ErrorText, 0, 100);  // no one field's fault: modal, centred
        return 0;
    }
    // The reader numbers 1 the formula, 2 to 4 the u range, 5 to 7 the v range.
    return check.focus <= 1 ? std::max(formula, 1) - 1 : std::min(check.focus + 1, 8);
}

// Same contract as ReadParametricFields, but with one formula at index 0 and the ranges at 1 to 3
// and 4 to 6.
int ReadGraphFields(std::vector<FormField>& f, const DialogFrame& frame) {
    if (const int empty = FirstEmptyFormula(f, 1); empty >= 0) return empty;
    FormulaGridTexts texts{f[0].text, {f[1].text, f[2].text, f[3].text}, {f[4].text, f[5].text, f[6].text}};
    const DialogPlacement placement = Placement(frame);
    Vector3 lowest;
    const FormulaCheck check = ReadFormulaGraph(texts, lowest, &placement);
    const std::string* read[7] = {&texts.formula,    &texts.first.start,  &texts.first.end,   &texts.first.count,
                                  &texts.second.start, &texts.second.end, &texts.second.count};
    for (size_t i = 0; i < 7; ++i) f[i].text = *read[i];
    if (check.status == 0) return -1;
    // Focus 1 gives index 0 and focus 7 gives index 6; the clamp keeps any other number on an
    // existing field.
    return std::clamp(check.focus - 1, 0, 6);  // the reader's fields in the dialog's order
}

DialogDescription MakeParametric() {
    DialogDescription d;
    d.windowName = "TFuv";
    d.caption = {"Fläche x=x(u,v), y=y(u,v), z=z(u,v)", "Surface x=x(u,v), y=y(u,v), z=z(u,v)"};
    d.menuItem = "Flchenxxuvyyuvzzuv1";
    d.fields = {Field("Tx", 0, "5*cos(v)*cos(u)", {"&x(u,v):", "&x(u,v):"}),
                Field("Ty", 0, "5*cos(v)*sin(u)", {"&y(u,v):", "&y(u,v):"}),
                Field("Tz", 0, "5*sin(v)", {"&z(u,v):", "&z(u,v):"})};
    // The loop keeps the returned vector alive until it ends, so its elements can be moved out.
    for (FieldSpec& f : RangeFields('u', 'v', "0", "300", "30", "0", "60", "6")) d.fields.push_back(std::move(f));
    d.readFields = ReadParametricFields;
    d.keyword = [](const DialogEntries&) { return std::string("FLAECHEUV"); };
    d.parameterLines = [](const DialogEntries& e) { return Lines{ParameterLine("DEF", e.texts)}; };
    d.infoMessage = 92;
    return d;
}

DialogDescription MakeGraph() {
    DialogDescription d;
    d.windowName = "TFxy";
    d.caption = {"Fläche z = f(x,y)", "Surface z = f(x,y)"};
    d.menuItem = "Flchenzfxy1";
    d.fields = {Field("xy", 0, "x*y/10", {"&f(x,y):", "&f(x,y):"})};
    for (FieldSpec& f : RangeFields('x', 'y', "-4", "4", "8", "-5", "5", "10")) d.fields.push_back(std::move(f));
    d.choices = {{"modell", {"&Modell", "&model"}, {{"Fläche", "surface"}, {"Volumen", "solid"}}, 0}};
    d.readFields = ReadGraphFields;
    d.keyword = [](const DialogEntries&) { return std::string("FLAECHE"); };
    d.parameterLines = [](const DialogEntries& e) {
        // The entries are const, so the model choice is appended to a copy: 0 for the surface, 1
        // for the solid, after the seven field texts.
        Lines texts = e.texts;
        texts.push_back(IntToText(e.choice("modell")));
        return Lines{ParameterLine("DEF", texts)};
    };
    d.infoMessage = 255;
    return d;
}

}  // namespace

const DialogDescription& ParametricSurfaceDialog() {
    static const DialogDescription d = MakeParametric();
    return d;
}

const DialogDescription& GraphSurfaceDialog() {
    static const DialogDescription d = MakeGraph();
    return d;
}

}  // namespace kiv

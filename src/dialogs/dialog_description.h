#pragma once
// A dialog that creates an object, as data: its edit fields, its choices, its
// checks in order and the protocol lines it writes. One window lays out any
// such description; the rules of reading, checking and writing live here.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model_records.h"
#include "dialogs/form_services.h"

namespace kiv {

// A text in both languages; CurrentLanguage 1 is German.
struct Caption {
    std::string german;
    std::string english;
    const std::string& in(int32_t language) const { return language == 1 ? german : english; }
};

// A scroll bar beside a field that copies its position into it.
struct FieldStepper {
    int min = 0;
    int max = 0;  // 0: none
    int step = 1;
};

struct FieldSpec {
    std::string name;  // the control's name
    int tag = 0;       // 1..15: a counted field evaluated into that slot
    std::string defaultText;
    Caption label;
    FieldStepper stepper;
    bool pickLength = false;  // a double click appends a length picked in the drawing
};

struct ChoiceSpec {
    std::string name;
    Caption title;
    std::vector<Caption> items;
    int defaultIndex = 0;
    bool hiddenInBasicMode = false;
    // A single box instead of a group: the title is its caption, the choice 1 while ticked.
    bool checkBox = false;
    // Shown greyed in its design state: it tells, it does not ask.
    bool fixed = false;
};

// What the user entered, looked up by control name: the texts, the values of
// the counted fields and the chosen items.
struct DialogEntries {
    std::vector<std::string> fieldNames;
    std::vector<std::string> texts;
    std::vector<Extended> values;
    std::vector<std::string> choiceNames;
    std::vector<int> choices;
    bool basicMode = false;
    // Per curve group: the name of the curve taken as an object; empty while typed.
    std::vector<std::string> curveNames;

    const std::string& text(std::string_view field) const;
    Extended value(std::string_view field) const;
    int choice(std::string_view group) const;
};

// A refused entry: the field to focus (a check box named there is unticked)
// and what to show beside the dialog, a catalogue message or a short text;
// neither for a silent refusal.
struct CheckFailure {
    std::string field;
    int message = 0;
    std::string literal;
    int offset = 15;  // pixels right of the dialog
};
using DialogCheck = std::function<std::optional<CheckFailure>(const DialogEntries&)>;

// A small drawing beside the fields, in pixels of its box: lines in red or
// black, solid or dotted, and letters.
struct SketchStroke {
    std::vector<std::pair<int, int>> points;  // one polyline
    bool red = false;
    int width = 1;
    bool dotted = false;
};
struct SketchLetter {
    int x = 0, y = 0;
    std::string text;
};
struct DialogSketch {
    int width = 0, height = 0;
    std::vector<SketchStroke> strokes;
    std::vector<SketchLetter> letters;
};

// An object written after the dialog's own, with its own header keyword,
// a line width of its own (0: the current one) and its lines.
struct FurtherObject {
    std::string keyword;
    int lineWidth = 0;
    std::vector<std::string> lines;
};

// A label that picks a point in the drawing into three fields (x, y, z), in
// world coordinates or, unless the world-system box is ticked, in the active
// user system; double clicks on those fields pick too. The window adds the
// extended-snap box CHpf while visible objects exist.
struct PointPickSpec {
    std::string name;
    Caption caption;
    Caption prompt;  // the status line's request, without the cancel hint
    std::vector<std::string> fields;
    std::string focusAfter;  // the field focused after a pick; empty: OK
    std::string hiddenBy;    // a check box whose tick hides the label and stops its picks
    std::string unticks = {};  // a check box the pick unticks before it starts
    bool promptEndsWithSnapDialog = false;  // the snap dialog empties the prompt, confirmed or not
};

// A further button beside OK; it may change the texts of the fields.
struct ButtonSpec {
    std::string name;
    Caption caption;
    std::function<void(DialogEntries&)> press;
};

// The range texts a curve group keeps between showings; the dialog's module
// holds them. An empty text leaves the field as it stands.
struct RememberedRange {
    std::string start, end, count;
    bool skipFirstShowing = false;  // the first showing keeps the form's texts
};

// The tests a typed curve asks of its sampling (ReadFormulaCurve) and what
// the dialog makes of the answers, with the other entries read already.
struct CurveAnswers {
    bool constantZ = false, crossesAxis = false, planar = false, closed = false, closedTouchesAxis = false,
         collinear = false;
    Vector3 normal;  // the plane's, when planar
    Extended d = 0;
};
// What every curve of the dialog answered, a captured one included (its plane and closedness).
using CurvesCheck = std::function<std::optional<CheckFailure>(const std::vector<CurveAnswers>&,
                                                              const std::vector<const Objektdaten*>& captured)>;
using CurveAnswerCheck = std::function<std::optional<CheckFailure>(const CurveAnswers&, const DialogEntries&)>;
// The dialog's tests of a curve object taken from the drawing.
using CurveObjectCheck = std::function<std::optional<CheckFailure>(const Objektdaten&, const DialogEntries&)>;

// A guide curve: three formulas in t with start, end and segment count, or a
// curve object picked in the drawing through the pick label, named in the
// curve label and kept or deleted after OK by the keep box.
struct CurveGroupSpec {
    std::string x = "x1", y = "y1", z = "z1", start = "x2", end = "y2", count = "z2";
    std::string pickLabel = "LP1";
    Caption pickCaption;
    Caption prompt;
    std::string curveLabel = "Lleit";
    std::string keepBox = "CHbei";
    Caption keepCaption;
    RememberedRange* remembered = nullptr;
    // Fields emptied after a pick while the world-system box is shown.
    std::vector<std::string> emptiedByPick;
    // The curve runs from the end picked: one picked past its middle is
    // reversed as an object, or its start and end texts are swapped.
    bool runsFromPickedEnd = false;
    CurveAnswers asked;  // the tests requested of a typed curve
    CurveAnswerCheck typedCheck;
    CurveObjectCheck objectCheck;
    bool objectCheckedWhenTaken = false;  // a refused curve is dropped at its pick already
    std::string focusAfterRefusal;         // the control that takes the focus then; empty: OK
    // Whether the chosen items use the curve; none: always. An unused curve is
    // not read and cannot be picked.
    std::function<bool(const std::vector<int>& choices)> usedUnder;
};
// A test of the curves together that needs the other entries too; it may
// complete their texts.
using CurvesEntriesCheck = std::function<std::optional<CheckFailure>(
    const std::vector<CurveAnswers>&, const std::vector<const Objektdaten*>& captured, DialogEntries&)>;

struct DialogDescription {
    std::string windowName;
    Caption caption;
    std::string menuItem;
    std::vector<FieldSpec> fields;
    std::vector<ChoiceSpec> choices;
    std::vector<DialogCheck> checks;  // in order; the first failure refuses
    // Checks of texts the formulas do not need, run before the empty-field test.
    std::vector<DialogCheck> firstChecks;
    // The header's keyword without its blank, and the lines after the header.
    std::function<std::string(const DialogEntries&)> keyword;
    std::function<std::vector<std::string>(const DialogEntries&)> parameterLines;
    int infoMessage = 0;  // 0: no info button
    // The info message under the choices; none: infoMessage.
    std::function<int(const std::vector<int>& choices)> infoMessageOf;
    // Entries always in world coordinates: no world-system box, no user-system lines.
    bool worldCoordinatesOnly = false;
    // The info text made of several pieces in the language; none: infoMessage alone.
    std::function<std::string(int32_t language)> infoText;

    // Fields of which one at least must hold text; each alone may stay empty (and counts 0).
    std::vector<std::string> oneOfFields;
    // Labels that follow the choices: one per field; none keeps the design labels.
    std::function<std::vector<Caption>(const std::vector<int>& choices)> fieldLabels;
    // Texts filled in from the others after the checks, before the lines.
    std::function<void(DialogEntries&)> complete;
    // A sketch of the chosen variant.
    std::function<DialogSketch(const std::vector<int>& choices)> sketch;
    // Objects that follow the dialog's own, each placed by the user system too.
    std::function<std::vector<FurtherObject>(const DialogEntries&)> furtherObjects;

    std::vector<PointPickSpec> pointPicks;
    // A check box that the extended-snap box unticks when ticked, and that
    // unticks it on every click, focusing the first field of the pick it hides.
    std::string excludesSnap;
    std::vector<ButtonSpec> buttons;
    // Texts set each time the window shows, from the texts it holds.
    std::function<void(DialogEntries&)> onShow;
    // After OK wrote the object: true keeps the window open for the next one,
    // with the texts it changed in the entries (read before the write).
    std::function<bool(DialogEntries&)> staysOpen;
    // Reads formulas that ReadFormValues cannot (another parameter than the
    // user's variables): the index of the refused field, shown beside the
    // frame, or -1.
    std::function<int(std::vector<FormField>& fields, const DialogFrame& frame)> readFields;
    // Which fields take input under the choices; none: all.
    std::function<std::vector<bool>(const std::vector<int>& choices)> enabledFields;
    // Guide curves, typed or picked; their fields are read by ReadFormulaCurve.
    std::vector<CurveGroupSpec> curveGroups;
    // A refused OK forgets the curves taken from the drawing (and empties their labels).
    bool refusalForgetsCurves = false;
    // Tests of the curves together, after each passed its own.
    std::vector<CurvesCheck> curvesChecks;
    // After curvesChecks, with every curve read and named in the entries; texts
    // a check changes go back into the fields and so into the lines.
    std::vector<CurvesEntriesCheck> curvesEntriesChecks;
    // A field the user leaves may change the others (and the choices); a
    // failure is shown and the field focused again.
    std::function<std::optional<CheckFailure>(const std::string& field, DialogEntries&)> fieldLeft;
    // A choice clicked may set the texts.
    std::function<void(const std::string& choice, DialogEntries&)> choiceClicked;
};

}  // namespace kiv

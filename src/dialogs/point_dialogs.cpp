/*
 * Builds the descriptions of the point, segment and space curve dialogs, whose lambdas check the
 * entries and turn them into a keyword and parameter lines. Each description is made on first
 * request and shared afterwards. Entries are addressed by name in some places and by position in
 * others, so the order of each field list must agree with the indexes in the button, show and read
 * handlers. The point dialog also reads the model for its marker size, and its button rebuilds the
 * model from the protocol.
 */
#include "dialogs/point_dialogs.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/model_state.h"
#include "core/number_format.h"
#include "core/vectors.h"
#include "dialogs/dialog_lines.h"
#include "display/regenerate.h"
#include "protocol/object_store.h"
#include "protocol/formula_curves.h"

namespace kiv {

namespace {

using Lines = std::vector<std::string>;

bool VisibleObjects() { return model().ObjectCount - model().HiddenObjectCount > 0; }

// Tells a plain number from a formula; the parsed value is not needed.
bool IsPlain(const std::string& text) {
    Extended v = 0;
    return TryParseNumber(text, v);
}


DialogDescription MakePoint() {
    DialogDescription d;
    d.windowName = "TFpunkt";
    d.caption = {"Punkt P(x/y/z)", "Point P(x/y/z)"};
    d.menuItem = "Pxyz1";
    d.fields = {DialogField("Tx", 1, "0", {"&x:", "&x:"}), DialogField("Ty", 2, "0", {"&y:", "&y:"}),
                DialogField("Tz", 3, "0", {"&z:", "&z:"}), DialogField("Tg", 4, "0.2", {"&Größe:", "&size:"})};
    d.checks = {[](const DialogEntries& e) -> std::optional<CheckFailure> {
        // Refuses negative sizes as well as zero and anything below Epsilon.
        if (e.value("Tg") < Epsilon) return Refusal("Tg", 0, ">0 !");
        return std::nullopt;
    }};
    d.keyword = [](const DialogEntries&) { return std::string("PUNKT"); };
    d.parameterLines = [](const DialogEntries& e) {
        Lines lines;
        if (auto s = ScalingLine(e, {"Tg", "Tg", "Tg"})) lines.push_back(*s);
        bool origin = true;
        // The T line is left out only when all three coordinates are plain zeros. A formula that
        // happens to give 0 still writes it, so its text is not lost.
        for (const char* f : {"Tx", "Ty", "Tz"}) origin = origin && std::fabs(e.value(f)) < Epsilon && IsPlain(e.text(f));
        if (!origin) lines.push_back(ParameterLine("T", {e.text("Tx"), e.text("Ty"), e.text("Tz")}));
        return lines;
    };
    d.pointPicks = {{"TLSV", {"  wähle  Punkt ", "  select  point "}, {"wähle Punkt", "select point"},
                     {"Tx", "Ty", "Tz"}, "Tg", ""}};
    d.buttons = {{"Banp", {"&Punktgröße anpassen", "&fit point size"}, [](DialogEntries& e) {
                      if (!model().ProtocolHead) return;
                      // The fit must come before ClearModel because it measures the visible
                      // objects. The markers change in the protocol, so the model is then emptied
                      // and run again from the head. Index 3 is the field Tg.
                      e.texts[3] = FitPointSizes();
                      ClearModel();
                      RegenerateScene(model().ProtocolHead);
                  }}};
    d.onShow = [](DialogEntries& e) {
        // With nothing visible there is no box to measure, so the fixed size is used.
        e.texts[3] = VisibleObjects() ? FormatFixed(4, 2, DefaultPointSize()) : "0.2";
    };
    d.staysOpen = [](DialogEntries&) { return true; };
    return d;
}

const char* const StartFields[] = {"x1", "y1", "z1"};
const char* const EndFields[] = {"x2", "y2", "z2"};

// When this holds, x2, y2 and z2 contain the offset from P1 and not the end point itself.
bool Relative(const DialogEntries& e) { return e.choice("CHrel") == 1; }

// The next segment starts where this one ends.
void ChainStart(DialogEntries& e) {
    // Only meaningful in relative mode, where start plus offset is the end: start 1 and offset 2
    // give the next start 3. The sum reads values and writes texts, so the offset stays for the
    // next segment and a start formula turns into a number.
    for (int i = 0; i < 3; ++i)
        e.texts[static_cast<size_t>(i)] = FormatNumber(NumberDecimals, e.value(StartFields[i]) + e.value(EndFields[i]));
}

DialogDescription MakeSegment() {
    DialogDescription d;
    d.windowName = "TFstrecke";
    d.caption = {"Strecke", "Line Segment"};
    d.menuItem = "streck";
    d.fields = {DialogField("x1", 1, "0", {"x1:", "x1:"}), DialogField("y1", 2, "0", {"y1:", "y1:"}),
                DialogField("z1", 3, "0", {"z1:", "z1:"}), DialogField("x2", 4, "1", {"x2:", "x2:"}),
                DialogField("y2", 5, "1", {"y2:", "y2:"}), DialogField("z2", 6, "1", {"z2:", "z2:"})};
    d.choices = {{"CHrel", {"relativ P1", "relative P1"}, {}, 0, false, true}};
    d.fieldLabels = [](const std::vector<int>& chosen) {
        std::vector<Caption> labels = {{"x1:", "x1:"}, {"y1:", "y1:"}, {"z1:", "z1:"}};
        // Index 0 is CHrel, the dialog's only choice. The labels must come in the order of the
        // fields.
        if (chosen.at(0) == 1)
            labels.insert(labels.end(), {{"x2-x1:", "x2-x1:"}, {"y2-y1:", "y2-y1:"}, {"z2-z1:", "z2-z1:"}});
        else
            labels.insert(labels.end(), {{"x2:", "x2:"}, {"y2:", "y2:"}, {"z2:", "z2:"}});
        return labels;
    };
    d.checks = {[](const DialogEntries& e) -> std::optional<CheckFailure> {
        bool same = true;
        for (int i = 0; i < 3; ++i) {
            const Extended end = e.value(EndFields[i]);
            // A relative end is itself the difference and is compared with zero directly. The
            // segment is refused only if all three axes agree, so (1,1,1) to (1,1,2) passes.
            same = same && std::fabs(Relative(e) ? end : e.value(StartFields[i]) - end) < Epsilon;
        }
        if (same) return Refusal("x1", 100);
        return std::nullopt;
    }};
    d.keyword = [](const DialogEntries&) { return std::string("STRECKE"); };
    d.parameterLines = [](const DialogEntries& e) {
        Lines texts;
        for (const char* f : StartFields) texts.push_back(e.text(f));
        for (int i = 0; i < 3; ++i)
            texts.push_back(Relative(e) ? e.text(StartFields[i]) + " + (" + e.text(EndFields[i]) + ")"
                                        : e.text(EndFields[i]));
        return Lines{ParameterLine("DEF", texts)};
    };
    d.pointPicks = {{"LP1", {"wähle    P1", "select    P1"}, {" wähle 1.PUNKT", " select 1.POINT"},
                     {"x1", "y1", "z1"}, "x2", "", "CHrel", false},
                    {"LP2", {"wähle    P2", "select    P2"}, {" wähle 2.PUNKT", " select 2.POINT"},
                     {"x2", "y2", "z2"}, "", "CHrel", "", true}};
    d.excludesSnap = "CHrel";
    d.onShow = [](DialogEntries& e) {
        if (Relative(e)) ChainStart(e);
    };
    d.staysOpen = [](DialogEntries& e) {
        // An absolute segment lets the dialog close, while a relative one moves the start on and
        // waits for the next offset.
        if (!Relative(e)) return false;
        ChainStart(e);
        return true;
    };
    return d;
}

DialogDescription MakeSpaceCurve() {
    DialogDescription d;
    d.windowName = "TFRaumkurve";
    d.caption = {"Kurve x(t),y(t),z(t)", "Curve x(t),y(t),z(t)"};
    d.menuItem = "Raumkurven1";
    d.fields = {DialogField("x1", 1, "5*cos(t)", {"x(t) =", "x(t) ="}),
                DialogField("y1", 2, "5*sin(t)", {"y(t) =", "y(t) ="}),
                DialogField("z1", 3, "t/360*8", {"z(t) =", "z(t) ="}),
                DialogField("x2", 4, "0", {"&Start:", "&start:"}),
                DialogField("y2", 5, "360", {"&Ende:", "&end:"}),
                DialogField("z2", 6, "40", {"&m:", "&m:"})};
    d.readFields = [](std::vector<FormField>& f, const DialogFrame& frame) {
        FormulaCurveTexts texts{f[0].text, f[1].text, f[2].text, {f[3].text, f[4].text, f[5].text}};
        const DialogPlacement placement{frame.left, frame.top, frame.width};
        const FormulaCheck check = ReadFormulaCurve(texts, &placement);
        if (check.status == 0) return -1;
        // The result is the index of the field to focus, with -1 above meaning success. A focus
        // counted from 1 takes precedence, so 4 selects the start field at index 3; otherwise the
        // status picks the field. The clamp keeps either within the six fields.
        return std::clamp(check.focus > 0 ? check.focus - 1 : check.status - 1, 0, 5);
    };
    d.keyword = [](const DialogEntries&) { return std::string("KURVE"); };
    // All six texts go out in field order, so reordering d.fields would change the meaning of the
    // DEF line.
    d.parameterLines = [](const DialogEntries& e) { return Lines{ParameterLine("DEF", e.texts)}; };
    d.infoMessage = 39;
    return d;
}

}  // namespace

const DialogDescription& PointDialog() {
    static const DialogDescription d = MakePoint();
    return d;
}

const DialogDescription& SegmentDialog() {
    static const DialogDescription d = MakeSegment();
    return d;
}

const DialogDescription& SpaceCurveDialog() {
    static const DialogDescription d = MakeSpaceCurve();
    return d;
}

}  // namespace kiv

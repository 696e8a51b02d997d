/*
 * Decides which of four fields a command shows, reads those into numbers and hands them to the
 * command's callback. ReadCornerEdgeEntries takes the shown flags from LayoutOf and gives a
 * refusal or values; the values go on to RunCornerEdgeAction, which doesn't check them again.
 * Texts, callbacks and the distance error live in one static state, where a running command can
 * report through ShowDistanceTooLong.
 */
#include "dialogs/corner_edge_dialog.h"

#include <cmath>
#include <vector>

#include "core/number_format.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "core/text_case.h"
#include "core/vectors.h"
#include "display/regenerate.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

constexpr int AllDistancesPositiveMessage = 133;

bool Rounding(CornerEdgeMode mode, int model) { return mode == CornerEdgeMode::Edge && model == RoundModel; }

}  // namespace

// A chamfer uses the two distances in fields 0 and 1, a rounding the radius in 2 and the segment
// count in 3. The model matters in edge mode alone.
CornerEdgeLayout LayoutOf(CornerEdgeMode mode, int model) {
    CornerEdgeLayout layout;
    switch (mode) {
        case CornerEdgeMode::Edge:
            layout.modelShown = true;
            layout.fieldShown = model == RoundModel ? std::array{false, false, true, true}
                                                    : std::array{true, true, false, false};
            break;
        case CornerEdgeMode::OneCorner:
            layout.fieldShown = {true, true, true, false};
            break;
        case CornerEdgeMode::AllCorners:
            layout.fieldShown = {true, false, false, false};
            break;
    }
    return layout;
}

int FirstFocusField(CornerEdgeMode mode, int model) { return Rounding(mode, model) ? 2 : 0; }

Caption CornerEdgeCaption(CornerEdgeMode mode) {
    switch (mode) {
        case CornerEdgeMode::Edge:
            return {"Kante fasen, abrunden", "CUT away or ROUND an edge"};
        case CornerEdgeMode::OneCorner:
            return {"Ecke abschneiden", "CUT away a corner"};
        case CornerEdgeMode::AllCorners:
            break;
    }
    return {"alle Ecken fasen", "CUT away all corners"};
}

Caption CornerEdgeFieldLabel(CornerEdgeMode mode, int model, int field) {
    if (mode == CornerEdgeMode::AllCorners && field == 0) return {" Abstand:", " Distance:"};
    if (field == 2 && Rounding(mode, model)) return {"&Radius:", "&radius:"};
    if (field == 3) return {"&Segmente(2,3,..,25):", "&segments(2,3,..,25):"};
    const std::string n = std::to_string(field + 1);
    return {"&" + n + ".Abstand:", "&" + n + ".distance:"};
}

Caption CornerEdgeModelTitle() { return {"&Modell", "&Model"}; }

std::array<Caption, 2> CornerEdgeModelItems() { return {Caption{"fasen", "chamfer"}, Caption{"abrunden ", "round "}}; }

CornerEdgeReading ReadCornerEdgeEntries(CornerEdgeMode mode, CornerEdgeTexts& texts, const DialogFrame& frame) {
    CornerEdgeReading reading;
    const CornerEdgeLayout layout = LayoutOf(mode, texts.model);
    std::vector<FormField> fields;
    for (int k = 0; k < CornerEdgeFieldCount; ++k) fields.push_back({k + 1, texts.fields[k], layout.fieldShown[k]});
    // Tags are the field index + 1 so that 0 can mean no field; hence the - 1 on the way back.
    // Empty fields are refused before any formula is evaluated.
    if (const int empty = FirstEmptyEdit(fields); empty > 0) {
        reading.refusal = CornerEdgeRefusal{empty - 1, 0, true};
        return reading;
    }
    FormValues values;
    const FormReadResult read = ReadFormValues(fields, frame, values);
    // Written back even when the reading failed, so the user goes on editing the text as the frame
    // left it.
    for (int k = 0; k < CornerEdgeFieldCount; ++k) texts.fields[k] = fields[k].text;
    if (!read.ok) {
        reading.refusal = CornerEdgeRefusal{read.errorTag > 0 ? read.errorTag - 1 : 0, 0, false};
        return reading;
    }
    for (int k = 0; k < 3; ++k) {
        reading.values.a[k] = values.slot(k + 1);
        // Hidden fields are skipped: a rounding isn't refused for a zero left in field 0.
        if (layout.fieldShown[k] && reading.values.a[k] < Epsilon) {
            reading.refusal = CornerEdgeRefusal{k, AllDistancesPositiveMessage, false};
            return reading;
        }
    }
    if (!Rounding(mode, texts.model)) return reading;
    const Extended segments = values.slot(4);
    // A formula may miss a whole number by up to Epsilon. 6 passes, 2.5 and 26 are refused.
    const Extended whole = std::round(segments);
    if (std::fabs(segments - whole) > Epsilon || whole < MinRoundingSegments || whole > MaxRoundingSegments)
        reading.refusal = CornerEdgeRefusal{3, 0, false};
    else reading.values.segments = static_cast<int>(whole);
    return reading;
}

CornerEdgeDialogState& cornerEdgeDialog() {
    static CornerEdgeDialogState state;
    return state;
}

std::string DistanceTooLongText(Extended highest, int32_t language) {
    return (language == 1 ? "zu groß, höchstens " : "too long, highest ") + Trim(FormatNumberDefault(highest));
}

void ShowDistanceTooLong(int field, Extended highest) {
    CornerEdgeDialogState& s = cornerEdgeDialog();
    s.errorField = field;
    s.errorText = DistanceTooLongText(highest, prefs().CurrentLanguage);
    if (s.errorChanged) s.errorChanged();
}

void ClearDistanceTooLong() {
    CornerEdgeDialogState& s = cornerEdgeDialog();
    // When no error is shown the callback is not called, which spares an open window a needless
    // refresh.
    if (s.errorField < 0 && s.errorText.empty()) return;
    s.errorField = -1;
    s.errorText.clear();
    if (s.errorChanged) s.errorChanged();
}

void RunCornerEdgeAction(CornerEdgeMode mode, const CornerEdgeValues& values, int model) {
    CornerEdgeDialogState& s = cornerEdgeDialog();
    if (mode == CornerEdgeMode::AllCorners) return;
    for (std::string& text : s.texts.fields) text = Trim(text);
    RegenerateScene(nullptr);
    // In force only while the callback runs; that returns when the command is finished, so the
    // reset below comes after the last pick.
    prefs().PickSolidsOnly = 1;
    const auto& [a1, a2, a3] = values.a;
    if (mode == CornerEdgeMode::Edge && model == RoundModel) {
        // The sign of the second argument separates the two uses: radius 0.5 with 6 segments
        // arrives as -0.5 and 6, a chamfer of 0.1 and 0.2 as a2 = 0.2, b = 0.1 and 0 segments.
        if (s.actions.chamferOrRoundEdge) s.actions.chamferOrRoundEdge(a2, -a3, values.segments);
    } else if (mode == CornerEdgeMode::Edge) {
        if (s.actions.chamferOrRoundEdge) s.actions.chamferOrRoundEdge(a2, a1, 0);
        SetStatusText(ModelStatusText());
    } else {
        // Cleared before the cut, not after, so that a "too long" text set by the command stays
        // visible.
        ClearDistanceTooLong();
        if (s.actions.cutOneCorner) s.actions.cutOneCorner(a1, a2, a3);
        SetStatusText(ModelStatusText());
    }
    prefs().PickSolidsOnly = 0;
    ClearSelection();
}

}  // namespace kiv

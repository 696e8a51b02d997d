// OK of the polygon dialog: the list read and checked, the plane read, the
// polygon and its curve made, and the whole protocol run again.

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <cmath>

#include "commands/spline_dialog_objects.h"
#include "core/preferences.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/point_list_lines.h"
#include "dialogs/spline_dialog_description.h"
#include "ui/dialogs/spline_dialog.h"

namespace kiv {

namespace {

constexpr int TooFewPointsMessage = 150;

}  // namespace

// The edits are looked at in field order and the first blank one stops the OK with a beep and
// takes the focus. Text of spaces only counts as blank, so the reading in readPlane() starts with
// something in each of the four edits.
bool SplineDialog::planeEditsFilled() {
    for (int i = 0; i < 4; ++i)
        if (field(i)->text().trimmed().isEmpty()) {
            QApplication::beep();
            field(i)->setFocus();
            return false;
        }
    return true;
}

bool SplineDialog::readPlane() {
    if (!planeEditsFilled()) return false;
    std::array<std::string, 4> texts = planeTexts();
    const PlaneEditsResult read = ReadSplinePlaneEdits(texts, splineDialog().plane, prefs().CurrentLanguage);
    // The texts go back into the edits even when the reading found a fault, so the user sees the
    // texts as the reader left them.
    for (int i = 0; i < 4; ++i) field(i)->setText(QString::fromStdString(texts[static_cast<size_t>(i)]));
    if (read.fault == PlaneEditFault::None) return true;
    const int which = static_cast<int>(read.fault);
    // Fault codes up to 4 name an edit counted from one: code 3 focuses field(2). A higher code
    // belongs to no single edit, so the focus is left alone.
    refuse(read.errorText, which <= 4 ? field(which - 1) : nullptr);
    return false;
}

void SplineDialog::placeCaret(size_t line, size_t column) {
    const QTextBlock block = points_->document()->findBlockByNumber(static_cast<int>(line));
    if (!block.isValid()) return;
    const std::string text = block.text().toStdString();
    // The column counts bytes of the UTF-8 text while the cursor counts QString units, so the
    // prefix is converted and measured: in "ä1" column 2 becomes offset 1. A column past the end
    // is cut to the line's length.
    const int offset = static_cast<int>(QString::fromStdString(text.substr(0, std::min(column, text.size()))).size());
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + offset);
    points_->setTextCursor(cursor);
}

bool SplineDialog::writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) {
    const DialogEntries entries = EntriesOf(description(), fields, chosen, prefs().BasicModuleMode != 0);
    const auto parts = static_cast<int>(std::lround(entries.value("z2")));
    const std::vector<std::string> memo = TrimPointListLines(pointListLines());
    setPointList(memo);
    if (memo.size() < 2) {
        refuseNumbered(TooFewPointsMessage, points_);
        return false;
    }
    std::vector<std::string> list = memo;
    // A closed polygon repeats its first line at the end, so three typed lines are checked and
    // read as four. The memo keeps only the typed lines, which the editor shows.
    if (chosen[SplineChoiceClosed] == 1) list.push_back(memo.front());
    if (planeChoice() < SplineInSpace && !readPlane()) return false;
    const PointListFault fault = CheckPointListSyntax(list, prefs().CurrentLanguage);
    if (fault.found) {
        refuse(fault.message, points_);
        placeCaret(fault.line < memo.size() ? fault.line : 0, fault.column);  // the closing copy is line 1
        return false;
    }
    const KeptPoints kept = ReadPointListValues(list);
    if (kept.dropped) setPointList(RewrittenPointList(kept, memo.size()));
    // Counted again because the reading can drop points after the line count has passed.
    if (kept.points.size() < 2) {
        refuseNumbered(TooFewPointsMessage, points_);
        return false;
    }
    if (!makeObjects(kept.points, chosen, parts)) return false;
    // The form's texts were collected before the plane was read and shown anew, so the current
    // edits are copied over them.
    for (int i = 0; i < 4; ++i) fields[static_cast<size_t>(i)].text = field(i)->text().toStdString();
    return true;
}

bool SplineDialog::makeObjects(const std::vector<Vector3>& points, const std::vector<int>& chosen, int parts) {
    const SplineObjectsOutcome polygon = MakeSplinePolygon(points);
    if (!polygon.ok) return false;
    // Done before the curve's request is filled, because planeChoice() below must see the choice
    // as the polygon's plane left it.
    showPolygonPlane(polygon.polygon, splineDialog().plane);
    if (chosen[SplineChoiceSmooth] == 1) {
        SplineCurveRequest request;
        request.bezier = chosen[SplineChoiceKind] == 1;
        request.partsPerEdge = parts;
        request.planeCode = SplineCurvePlaneCode(planeChoice(), splineDialog().plane);
        const SplineObjectsOutcome curve = MakeSplineCurve(points, request);
        if (!curve.ok) {
            if (curve.message != 0) refuseNumbered(curve.message, points_);
            else refuse(curve.errorText, points_);
            return false;
        }
    }
    FinishSplineObjects();
    return true;
}

}  // namespace kiv

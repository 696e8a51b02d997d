/*
 * Builds the spline dialog's window on top of the described form and keeps its point list, plane
 * edits and smoothing controls consistent. The plane and the flags live in the shared state behind
 * splineDialog(), not in the window, which is why the constructor resets that state first. A plane
 * chosen by the user goes through choosePlane and empties the point list, while showPolygonPlane
 * takes the same path with a flag set so that the list survives. Both end in applyPlaneView, which
 * writes the four plane edits.
 */
#include "ui/dialogs/spline_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "commands/spline_dialog_objects.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "dialogs/point_list_lines.h"
#include "dialogs/spline_dialog_description.h"
#include "display/regenerate.h"
#include "geometry/curve_chains.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "ui/dialogs/dialog_point_pick.h"
#include "ui/dialogs/pick_label.h"

namespace kiv {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

constexpr int InfoMessage = 0;

}  // namespace

SplineDialog::SplineDialog(QWidget* parent) : FormDialog(SplineDialogDescription(), parent) {
    ResetSplineDialogState();
    addOwnControls();
    applyLanguage(prefs().CurrentLanguage);
}

QPushButton* SplineDialog::addClickLabel(const char* name) {
    auto* label = NewPickLabel(QString::fromLatin1(name), this);
    return label;
}

// Rearranges the column by fixed indices, so the order of the insertions counts. The grid starts
// at index 0 and is fetched before anything moves it. The plane choice, click row, points caption,
// point list and plane caption then push it down to index 5, which makes 6 the place directly
// below it for the pick row.
void SplineDialog::addOwnControls() {
    auto* column = static_cast<QVBoxLayout*>(layout());
    auto* grid = static_cast<QGridLayout*>(column->itemAt(0)->layout());
    QWidget* planeChoice = choiceWidget("KEb");
    column->removeWidget(planeChoice);
    column->insertWidget(0, planeChoice);

    draw_ = addClickLabel("Label1");
    change_ = addClickLabel("Label15");
    auto* clickRow = new QHBoxLayout;
    clickRow->addWidget(draw_);
    clickRow->addWidget(change_);
    column->insertLayout(1, clickRow);
    pointsCaption_ = new QLabel(this);
    pointsCaption_->setObjectName(QStringLiteral("Label8"));
    points_ = new QPlainTextEdit(this);
    points_->setObjectName(QStringLiteral("PI"));
    // Tab leaves the list instead of being typed into it as a character.
    points_->setTabChangesFocus(true);
    points_->setMinimumSize(260, 120);
    pointsCaption_->setBuddy(points_);
    column->insertWidget(2, pointsCaption_);
    column->insertWidget(3, points_);
    planeCaption_ = new QLabel(this);
    planeCaption_->setObjectName(QStringLiteral("Label2"));
    column->insertWidget(4, planeCaption_);

    pick_ = addClickLabel("Label11");
    extendedSnap_ = new QCheckBox(this);
    extendedSnap_->setObjectName(QStringLiteral("CHpf"));
    auto* pickRow = new QHBoxLayout;
    pickRow->addWidget(pick_);
    pickRow->addWidget(extendedSnap_);
    column->insertLayout(6, pickRow);  // under the plane edits

    partsCaption_ = new QLabel(this);
    partsCaption_->setObjectName(QStringLiteral("Label13"));
    grid->addWidget(partsCaption_, SplineFieldParts, 2);
    info_ = new QPushButton(this);
    info_->setObjectName(QStringLiteral("BHI"));
    // Buttons in a QDialog are auto-default; without this, Enter could press Info.
    info_->setAutoDefault(false);
    // The column's last item has to be a box layout, as the cast is unchecked; Info is added at
    // its end.
    static_cast<QBoxLayout*>(column->itemAt(column->count() - 1)->layout())->addWidget(info_);

    connect(draw_, &QPushButton::clicked, this, [this] {
        FocusDrawing(*this);
        runStep([this] { drawPolygon(); });
    });
    connect(change_, &QPushButton::clicked, this, [this] {
        // Without a changePolygon callback a click on this label does nothing.
        if (changePolygon) runStep(changePolygon);
    });
    connect(pick_, &QPushButton::clicked, this, [this] {
        FocusDrawing(*this);
        runStep([this] { pickPlane(); });
    });
    connect(info_, &QPushButton::clicked, this, &SplineDialog::showInfo);
    // Marks the list as edited only for changes the user makes; setPointList raises writingList_
    // while it fills the list itself.
    connect(points_, &QPlainTextEdit::textChanged, this, [this] {
        if (!writingList_) splineDialog().pointListEdited = true;
    });
    // clicked is sent for the user's clicks but not for setChecked, so showPolygonPlane can check
    // a button and call choosePlane itself without it running twice.
    for (int i = 0; i <= SplineInSpace; ++i)
        if (auto* b = findChild<QRadioButton*>(QStringLiteral("KEb%1").arg(i)))
            connect(b, &QRadioButton::clicked, this, [this, i] { choosePlane(i); });
    connect(smoothBox(), &QCheckBox::clicked, this, [this] {
        followSmoothing();
        if (smoothBox()->isChecked()) field(SplineFieldParts)->setFocus();
    });
}

void SplineDialog::applyLanguage(int32_t language) {
    FormDialog::applyLanguage(language);
    const SplineDialogTexts& t = SplineTexts();
    pointsCaption_->setText(Text(t.points.in(language)));
    planeCaption_->setText(Text(t.plane.in(language)));
    draw_->setText(Text(t.draw.in(language)));
    change_->setText(Text(t.change.in(language)));
    pick_->setText(Text(t.pickPlane.in(language)));
    extendedSnap_->setText(Text(t.snap.in(language)));
    partsCaption_->setText(Text(t.parts.in(language)));
    info_->setText(QStringLiteral("&Info"));
    if (auto* close = findChild<QPushButton*>(QStringLiteral("Babbr"))) close->setText(Text(t.close.in(language)));
}

QWidget* SplineDialog::choiceWidget(const char* name) const {
    // Looks among the window's direct children only, so a widget of the same name nested deeper is
    // not found.
    return findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QCheckBox* SplineDialog::smoothBox() const { return static_cast<QCheckBox*>(choiceWidget("CHglaett")); }

// The index of the checked plane button, or 0 when none is checked.
int SplineDialog::planeChoice() const {
    for (int i = 0; i <= SplineInSpace; ++i)
        if (auto* b = findChild<QRadioButton*>(QStringLiteral("KEb%1").arg(i)); b && b->isChecked()) return i;
    return 0;
}

// Replaces the whole list, one entry per row; an empty vector clears it. setPlainText sends
// textChanged before it returns, so the flag needs to cover just that call.
void SplineDialog::setPointList(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    writingList_ = true;
    points_->setPlainText(Text(text));
    writingList_ = false;
}

// An empty list still gives one empty line, because split returns a single empty part.
// followSmoothing trims the lines before counting them.
std::vector<std::string> SplineDialog::pointListLines() const {
    std::vector<std::string> lines;
    for (const QString& line : points_->toPlainText().split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
    return lines;
}

void SplineDialog::choosePlane(int choice) {
    SplineDialogState& s = splineDialog();
    // A choice by the user starts a new polygon plane, so the old points go. Otherwise the points
    // belong to the plane being shown and have to stay.
    if (s.planeChoiceByUser) {
        setPointList({});
        applyPlaneView(PlaneEditsForChoice(choice, s.plane), true);
    } else {
        applyPlaneView(PlaneEditsShowingPlane(choice, s.plane), true);
    }
}

// An entry without text leaves its edit's content alone, and a negative focus leaves the keyboard
// focus where it is. With withPick false the pick label and the snap box keep their present
// visibility.
void SplineDialog::applyPlaneView(const PlaneEditsView& view, bool withPick) {
    for (int i = 0; i < 4; ++i) {
        if (view.texts[i]) field(i)->setText(Text(*view.texts[i]));
        field(i)->setEnabled(view.enabled[i]);
    }
    if (withPick) {
        pick_->setVisible(view.pickShown);
        extendedSnap_->setVisible(view.pickShown);
    }
    if (view.focus >= 0) {
        field(view.focus)->setFocus();
        field(view.focus)->selectAll();
    }
}

// Shows the plane of an object's points or, without an object, the plane passed in. The plane is
// stored in the shared state before choosePlane runs, because that reads it from there.
void SplineDialog::showPolygonPlane(Objektdaten* object, const Plane& plane) {
    SplineDialogState& s = splineDialog();
    Plane shown = plane;
    bool none = false;
    if (object) {
        // Starts as failed, so the plane counts as found only when the call sets this to 0.
        int32_t failed = 1;
        PlaneOfPointList({object->firstPoint, object->lastPoint}, shown, failed);
        none = failed != 0;
    }
    s.plane = shown;
    const int kind = PolygonPlaneKind(shown, none);
    // Makes choosePlane keep the point list. It has to be true again at the end, or the user's
    // next click would no longer clear the list.
    s.planeChoiceByUser = false;
    // A button that is already right needs only its edits rewritten; the space choice goes through
    // choosePlane every time.
    if (kind != planeChoice() || kind == SplineInSpace) {
        findChild<QRadioButton*>(QStringLiteral("KEb%1").arg(kind))->setChecked(true);
        choosePlane(kind);
    } else {
        applyPlaneView(PlaneEditsOfKind(kind, shown), false);
    }
    s.planeChoiceByUser = true;
}

void SplineDialog::followSmoothing() {
    const bool on = smoothBox()->isChecked();
    label(SplineFieldParts)->setVisible(on);
    field(SplineFieldParts)->setVisible(on);
    partsCaption_->setVisible(on);
    info_->setVisible(on);
    choiceWidget("RGtyp")->setEnabled(on);
    // The suggestion counts the trimmed lines. A result of 0 or less leaves the number in the
    // field as it was.
    const int32_t parts = PartsForAboutFortyPoints(TrimPointListLines(pointListLines()).size());
    if (on && parts > 0) field(SplineFieldParts)->setText(QString::number(parts));
}

void SplineDialog::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    applyLanguage(prefs().CurrentLanguage);  // the form's own captions came back with its show
    // Sets the same visibility as followSmoothing but leaves the number of parts alone.
    const bool on = smoothBox()->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(label(SplineFieldParts)), static_cast<QWidget*>(field(SplineFieldParts)),
                       static_cast<QWidget*>(partsCaption_), static_cast<QWidget*>(info_)})
        w->setVisible(on);
    choiceWidget("RGtyp")->setEnabled(on);
    choosePlane(planeChoice());
    // Clears the list in any case, since choosePlane does so only while planeChoiceByUser is set.
    setPointList({});
}

void SplineDialog::mousePressEvent(QMouseEvent* event) {
    // A click on the window's free area ends a pick that still waits.
    if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr) CancelRunningCommand();
    FormDialog::mousePressEvent(event);
}

// Frees the marked segment chain however the window is closed. The scene is redrawn only when the
// dialog was not confirmed and the model has objects.
void SplineDialog::done(int result) {
    ModelState& m = model();
    FreePointChain(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    HideMessageWindow();
    QDialog::done(result);
    if (!splineDialog().confirmed && m.ObjectListHead) RegenerateScene(nullptr);
}

// Messages appear 10 pixels to the right of the window frame: a left edge of 100 and a width of
// 300 give 410.
int SplineDialog::leftOfMessages() const { return frameGeometry().left() + frameGeometry().width() + 10; }

void SplineDialog::showInfo() { ShowNumberedMessageNear(InfoMessage, leftOfMessages(), frameGeometry().top()); }

// Shows the message beside the window and moves the focus to the given widget; with null the focus
// stays.
void SplineDialog::refuse(const std::string& text, QWidget* focus) {
    ShowMessageNear(text, leftOfMessages(), frameGeometry().top());
    if (focus) focus->setFocus();
}

void SplineDialog::refuseNumbered(int message, QWidget* focus) {
    ShowNumberedMessageNear(message, leftOfMessages(), frameGeometry().top());
    if (focus) focus->setFocus();
}

// The unparsed contents of fields 0 to 3, the same four that applyPlaneView fills.
std::array<std::string, 4> SplineDialog::planeTexts() const {
    std::array<std::string, 4> texts;
    for (int i = 0; i < 4; ++i) texts[static_cast<size_t>(i)] = field(i)->text().toStdString();
    return texts;
}

}  // namespace kiv

/*
 * Runs the preview of the connecting torse form. The preview button starts a loop that computes
 * the rulings from the form's entries and the captured curves, draws them straight into the views,
 * waits, and asks whether c2 should be turned round. A yes changes the input of the second curve
 * and starts the next round; a refused calculation or another answer ends the loop. The scene is
 * regenerated before each drawing and once at the end, so that rulings of one round do not mix
 * with the next.
 */
#include "ui/dialogs/connecting_torse_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include "commands/polygon_face_question.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "dialogs/director_surface_dialogs.h"
#include "display/regenerate.h"
#include "kernel/curve_reversal.h"
#include "platform/display_services.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

constexpr uint8_t PreviewStyle = 2;
constexpr int Yes = 6;
const Caption PreviewCaption{"&Vorschau", "&preview"};
const Caption ReverseQuestion{"Leitkurve c2 umorientieren?", "generating curve c2 from\rendpoint to start point?"};

void Line(const Vector3& a, const Vector3& b) { displayServices().drawEdgeInAllViews(a, b, PreviewStyle, false); }

// Keeps the drawing on screen while the events go on.
void Pause(int milliseconds) {
    QElapsedTimer clock;
    // Events are handled in slices of up to 50 ms, since a plain sleep would freeze the windows.
    // The wait can therefore run slightly over the time given.
    clock.start();
    while (clock.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

}  // namespace

ConnectingTorseWindow::ConnectingTorseWindow(QWidget* parent) : FormDialog(ConnectingTorseDialog(), parent) {
    preview_ = new QPushButton(this);
    preview_->setObjectName(QStringLiteral("Bvor"));
    // Keeps Enter in one of the edits from starting the preview.
    preview_->setAutoDefault(false);
    connect(preview_, &QPushButton::clicked, this, [this] { preview(); });
    static_cast<QBoxLayout*>(layout())->insertWidget(1, preview_);
    applyTorseLanguage(prefs().CurrentLanguage);
}

void ConnectingTorseWindow::applyTorseLanguage(int32_t language) {
    applyLanguage(language);
    preview_->setText(QString::fromStdString(PreviewCaption.in(language)));
}

bool ConnectingTorseWindow::drawRulings() {
    const TorsePreview p = PreviewConnectingTorse(entries(), capturedCurves());
    if (!p.ok) {
        ShowMessageNear(p.refusal, x() + width() + 10, y());
        return false;
    }
    const bool strips = entries().choice("Chabw") == 1;
    const size_t b = p.rulings.size();
    for (size_t i = 0; i < b; ++i) {
        const auto& [a1, a2] = p.rulings[i];
        Line(a1, a2);
        const size_t next = i + 1 < b ? i + 1 : 0;
        // The last ruling wraps to the first: with 4 rulings, i = 3 gives next = 0. If c1 is open,
        // nothing more is drawn there; if only c1 closes, just its own closing edge is. Diagonals,
        // for strips, follow the same rule as the edges of c2.
        if (next == 0 && !p.c1Closes) continue;
        Line(a1, p.rulings[next].first);
        if (next != 0 || p.c2Closes) Line(a2, p.rulings[next].second);
        if (strips && (next != 0 || p.c2Closes)) Line(a1, p.rulings[next].second);
    }
    return true;
}

void ConnectingTorseWindow::reverseSecondCurve() {
    const CapturedCurves captured = capturedCurves();
    if (captured.size() > 1 && captured[1]) {
        Objektdaten* object = const_cast<Objektdaten*>(captured[1]);
        ReverseCurveObject(-object->faceCount, object, PolygonFaceWanted);
        replaceCurveObject(1, object);
        return;
    }
    // A typed c2 is reversed by swapping its range texts unparsed: 0 to 5 becomes 5 to 0.
    QLineEdit *start = edit("x4"), *end = edit("y4");
    const QString first = start->text();
    start->setText(end->text());
    end->setText(first);
}

// Only a yes changes anything: the protocol stays as it was on no.
void ConnectingTorseWindow::preview() {
    RegenerateScene(nullptr);
    while (drawRulings()) {
        Pause(previewPause);
        if (ConfirmYesNo(ReverseQuestion.in(prefs().CurrentLanguage)) != Yes) break;
        reverseSecondCurve();
        RegenerateScene(nullptr);
    }
    RegenerateScene(nullptr);
}

}  // namespace kiv

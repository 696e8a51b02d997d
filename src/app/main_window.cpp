#include "app/main_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>

#include "app/drawing_area.h"
#include "core/model_state.h"
#include "core/status_texts.h"
#include "core/vectors.h"

namespace kiv {

namespace {
constexpr long double InitialScreenShare = 0.85L;
constexpr int LowWindowHeight = 643;

// LastKey holds Windows key codes; only Esc and Enter are compared.
int32_t LastKeyCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Escape:
        return EscKey;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EnterKey;
    default:
        return 0;
    }
}
}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), ZEI(new DrawingArea(this)), STBAR(new QLabel(this)) {
    setCentralWidget(ZEI);
    STBAR->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(STBAR, 1);
    STBAR->setText(QString::fromStdString(NoObjectsStatusText()));
    // Every start begins in German.
    setWindowTitle(QStringLiteral("neues Projekt"));
    SetInitialWindowSize();
}

void TForm1::SetInitialWindowSize() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const int width = static_cast<int>(RoundHalfEven(area.width() * InitialScreenShare));
    const int height = static_cast<int>(RoundHalfEven(area.height() * InitialScreenShare));
    resize(width, height);
    move(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return QMainWindow::keyReleaseEvent(event);
    model().LastKey = LastKeyCode(event->key());
    if (model().LastKey == EscKey) emit escapeReleased();
    QMainWindow::keyReleaseEvent(event);
}

// A low window gets a taller status line, so that a long prompt stays readable.
void TForm1::resizeEvent(QResizeEvent* event) {
    statusBar()->setFixedHeight(height() < LowWindowHeight ? 42 : 27);
    QMainWindow::resizeEvent(event);
}

}  // namespace kiv

#pragma once
// TForm1, the main window: the drawing area ZEI and the status line STBAR.

#include <QMainWindow>

class QLabel;

namespace kiv {

class DrawingArea;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // 85 % of the screen's available area, centred in it.
    void SetInitialWindowSize();

    DrawingArea* const ZEI;
    QLabel* const STBAR;

signals:
    // Esc was released in the main window: long runs and picks stop.
    void escapeReleased();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace kiv

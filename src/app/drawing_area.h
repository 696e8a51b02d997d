#pragma once
// The drawing area of the main window (ZEI): for now its background only.

#include <QWidget>

namespace kiv {

class DrawingArea : public QWidget {
    Q_OBJECT
public:
    explicit DrawingArea(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kiv

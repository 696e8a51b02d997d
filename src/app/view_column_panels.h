#pragma once
// The panels of the view column: colours, background, edge display, axes,
// side views and line widths. Each is a child frame of the main window that
// stands left of the column beside the control that opens it, is hidden at
// start and closes on a click on its background or title.

#include <QFrame>
#include <QString>
#include <cstdint>
#include <functional>

class QGridLayout;
class QToolButton;

namespace kiv {

class MainWindow;

class ViewColumnPanel : public QFrame {
    Q_OBJECT
public:
    // The title label carries its own control name, so that the language
    // switch finds it; its text comes from the window texts in the language
    // shown.
    ViewColumnPanel(QWidget* window, const QString& name, const QString& titleName, bool bottomAligned);

    // A cell of the grid: a flat button of the size, named and tagged.
    QToolButton* addCell(const QString& name, int32_t tag, int row, int column, QSize size);

    // Left of the column, level with the opener's top (or its bottom), inside the window.
    void showBeside(const QWidget* opener, const QWidget* column);

    // What a click on the panel itself does besides hiding it.
    std::function<void()> afterClosedByClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QGridLayout* grid_;
    const bool bottomAligned_;
};

// The six panels as children of the window, each cell running its command.
// Names: PANZF, PANHF, PANMOD, PANKOORD, PANsr, PANls.
struct ViewColumnPanels {
    ViewColumnPanel* drawingColour = nullptr;
    ViewColumnPanel* background = nullptr;
    ViewColumnPanel* edgeDisplay = nullptr;
    ViewColumnPanel* axes = nullptr;
    ViewColumnPanel* sideViews = nullptr;
    ViewColumnPanel* lineWidths = nullptr;
};
// The four axes pictures and the "none" box in the colour of new objects.
void PaintAxesPictures(ViewColumnPanel& panel);

// afterChoice runs after a cell's command has been asked for: the column
// shows the new state.
ViewColumnPanels BuildViewColumnPanels(MainWindow& window, const std::function<void()>& afterChoice);

}  // namespace kiv

#pragma once
// The view column at the right of the main window ("Abb"): the ten view
// buttons, the side views "S", the drawing and background colours, the edge
// display, the axes, the line width, the active group, the zoom buttons and
// the progress, indicator and memory labels. Its controls carry the tags the
// hints are chosen by; its panels are children of the window.

#include <QFrame>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/view_column_panels.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QListWidget;
class QToolButton;

namespace kiv {

class MainWindow;

class ViewColumn : public QFrame {
    Q_OBJECT
public:
    explicit ViewColumn(MainWindow& window);
    ~ViewColumn() override;

    // Marks the view button of the tag and unmarks the others; the animation
    // scale is no longer kept.
    void HighlightViewButton(int32_t tag);
    // The buttons and pictures show the view, colours, edge display, axes and
    // line width as they stand.
    void showCurrentState();
    // The edge display and axes pictures drawn again, as after the current colour changed.
    void repaintOptionIcons();
    // The texts of its buttons and labels in a font that shows them whole.
    void fitTexts();
    void hidePanels();
    const ViewColumnPanels& panels() const { return panels_; }
    QListWidget* groupList() const { return groupList_; }

    // Hides the flyouts of other columns before a panel of this one opens.
    std::function<void()> hideOtherFlyouts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* addButton(const char* name, int32_t tag, const QString& text, QSize size);
    void addViewButtons();
    void addOptionControls();
    void addZoomControls();
    void layOut();
    void connectViewItems();
    void openPanel(ViewColumnPanel* panel, QWidget* opener, bool endWaitingCommand);
    void addGroupList();
    void openGroupList();
    void chooseGroup(int row);
    void markViewButton(int32_t tag);
    void showEdgeDisplay();
    void showAxesPicture();
    void showLineWidth();
    void showColours();

    MainWindow& window_;
    QWidget* const drawingArea_;  // watched for new pictures; the filter must not reach it through the window, which may be going
    ViewColumnPanels panels_;
    QButtonGroup* viewButtons_;
    QLabel* groupLabel_ = nullptr;
    QListWidget* groupList_ = nullptr;  // LBgru, a child of the window like the panels
    std::vector<QWidget*> stacked_;  // the controls in their order from the top
    QWidget* besideZF_ = nullptr;    // HF stands on the row of ZF
    std::vector<QToolButton*> hoverOpeners_;  // open their panels on hover with the option "flyups"
    struct Shown {
        int32_t hiddenLineMode = 0, outlineOnly = -1, axesMode = -1, colourIndex = -1, lineWidth = -1;
        int32_t axesColourIndex = -1, background = -1;
    } shown_;
};

// Puts the column at the right of the window, beside the drawing area.
void AddViewColumn(MainWindow& window);
// The window's column; nil before it is added.
ViewColumn* FindViewColumn(QWidget& window);
void HighlightViewButton(QWidget& window, int32_t tag);
// Opening a top menu or another column's flyout hides the column's panels.
void HideViewColumnPanels(QWidget& window);

}  // namespace kiv

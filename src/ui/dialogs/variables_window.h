#pragma once
// The variables window: the definition lines of the user variables, their
// check, a redraw with them, and the animation of the first range variable.
// The animation runs frame by frame from a timer, so the program stays
// responsive; Esc or Stop ends it at once on the frame last drawn.

#include <QDialog>
#include <cstdint>
#include <memory>

#include "protocol/animation.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;

namespace kiv {

class VariablesWindow : public QDialog {
    Q_OBJECT
public:
    explicit VariablesWindow(QWidget* parent);

    void applyLanguage(int32_t language);
    void prepareToShow();

    bool checkDefinitions();
    bool redrawWithVariables();
    void clearDefinitions();
    void showInfo();
    // Starts the animation; false when it did not start. The window hides while
    // it runs and comes back after it when it was open.
    bool animate();
    void stopAnimation();
    bool animating() const { return animation_.running(); }

    QPlainTextEdit* memo() const { return memo_; }
    QScrollBar* speed() const { return speed_; }
    QCheckBox* keepScale() const { return keepScale_; }
    QCheckBox* returnToStart() const { return returnToStart_; }
    QCheckBox* repeat() const { return repeat_; }
    QTimer* frameTimer() const { return timer_; }

    // Runs the whole protocol for a frame or a redraw; by default the real one.
    std::function<bool()> rerun;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addButton(const char* name);
    QCheckBox* addCheckBox(const char* name, bool checked);
    void takeMemo();
    void showAnimationControls();
    void showSpeed();
    void showBeside(const std::string& text);
    bool readViewWindow();
    void nextFrame();
    void animationEnded();

    QPlainTextEdit* memo_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* redraw_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* info_ = nullptr;
    QPushButton* animate_ = nullptr;
    QCheckBox* keepScale_ = nullptr;
    QCheckBox* returnToStart_ = nullptr;
    QCheckBox* repeat_ = nullptr;
    QScrollBar* speed_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    QComboBox* functions_ = nullptr;
    QLabel* functionsLabel_ = nullptr;
    QLabel* commentNote_ = nullptr;
    QTimer* timer_ = nullptr;
    ParameterAnimation animation_;
    bool shownBeforeAnimation_ = false;  // an animation started elsewhere leaves the window closed
};

}  // namespace kiv

#pragma once
// The small control window of a slide show, at the main window's bottom-right
// corner: first, previous, next, delete, end, and "automatic", which moves on
// to the next slide every five seconds. It stays open, modal, for the whole
// show; every move has the shown slide drawn anew.

#include <QDialog>
#include <functional>

#include "export/slide_show.h"

class QCheckBox;
class QPushButton;
class QTimer;

namespace kiv {

class SlideShowWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int AdvanceMilliseconds = 5000;

    // present draws the slide the show stands at; the show outlives the window.
    SlideShowWindow(QWidget* mainWindow, SlideShow& show, std::function<void()> present);

    // Draws the slide shown and places the window; called once before exec().
    void presentSlide();

    QPushButton* const firstButton;
    QPushButton* const previousButton;
    QPushButton* const nextButton;
    QPushButton* const endButton;
    QPushButton* const deleteButton;
    QCheckBox* const automaticBox;
    QTimer* const advanceTimer;

    // Esc and the close box end the show.
    void reject() override;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void run(SlideShowCommand command);
    void deleteShownSlide();
    void placeAtMainCorner();
    void applyTexts();

    SlideShow& show_;
    std::function<void()> present_;
};

}  // namespace kiv

/*
 * Steers a slide show from a small modal window. Buttons, keys and the timer all end in run(),
 * which moves, deletes or ends; after a move or a deletion that leaves the show going,
 * presentSlide() draws the slide and places the window anew. The timer fires once per slide and is
 * started again by presentSlide() as long as the automatic box is ticked.
 */
#include "ui/export/slide_show_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "core/status_texts.h"

namespace kiv {

namespace {

constexpr TextPair CaptionText = {"show", "zeige"};
constexpr TextPair DeleteText = {"&delete", "&löschen"};
constexpr TextPair AutomaticText = {"&automatic", "&automatisch"};
constexpr TextPair FirstHint = {"show 1st dia", "zeige 1. Dia"};
constexpr TextPair PreviousHint = {"show previous dia", "zeige vorheriges Dia"};
constexpr TextPair NextHint = {"show next dia", "zeige nächstes Dia"};
constexpr TextPair EndHint = {"end dia show", "beende Diaschau"};
constexpr TextPair DeleteHint = {"delete dia", "lösche Dia"};

QString TextOf(const TextPair& pair) { return QString::fromStdString(CurrentText(pair)); }

QPushButton* NewButton(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog push buttons are auto-default from the start, and Enter would press whichever
    // has the focus. Switched off, Enter stays with the next button.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

SlideShowWindow::SlideShowWindow(QWidget* mainWindow, SlideShow& show, std::function<void()> present)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      firstButton(NewButton("Button4", "1.", this)),
      previousButton(NewButton("Button5", "-", this)),
      nextButton(NewButton("Button6", "+", this)),
      endButton(NewButton("Button7", "X", this)),
      deleteButton(NewButton("Button2", "", this)),
      automaticBox(new QCheckBox(this)),
      advanceTimer(new QTimer(this)),
      show_(show),
      present_(std::move(present)) {
    setObjectName(QStringLiteral("TFdias"));
    setModal(true);
    automaticBox->setObjectName(QStringLiteral("CB"));
    // Ticked before its signal is connected; otherwise building the window would already move the
    // show on by one slide.
    automaticBox->setChecked(true);
    nextButton->setDefault(true);
    // One shot per slide, so that the wait is counted anew from each slide and not from a fixed
    // beat.
    advanceTimer->setSingleShot(true);
    advanceTimer->setInterval(AdvanceMilliseconds);
    applyTexts();
    auto* grid = new QGridLayout(this);
    grid->addWidget(firstButton, 0, 0);
    grid->addWidget(previousButton, 0, 1);
    grid->addWidget(nextButton, 0, 2);
    grid->addWidget(endButton, 0, 3);
    grid->addWidget(deleteButton, 1, 0, 1, 2);
    grid->addWidget(automaticBox, 1, 2, 1, 2);
    connect(firstButton, &QPushButton::clicked, this, [this] { run(SlideShowCommand::First); });
    connect(previousButton, &QPushButton::clicked, this, [this] { run(SlideShowCommand::Previous); });
    connect(nextButton, &QPushButton::clicked, this, [this] { run(SlideShowCommand::Next); });
    connect(endButton, &QPushButton::clicked, this, [this] { run(SlideShowCommand::End); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { run(SlideShowCommand::Delete); });
    connect(advanceTimer, &QTimer::timeout, this, [this] { run(SlideShowCommand::Next); });
    // Unticking lets a running wait end once more; the next slide no longer starts one.
    connect(automaticBox, &QCheckBox::toggled, this, [this](bool ticked) {
        // Ticking moves on at once, and presentSlide() then starts the wait for the slide after
        // that.
        if (ticked) run(SlideShowCommand::Next);
    });
}

void SlideShowWindow::applyTexts() {
    setWindowTitle(TextOf(CaptionText));
    deleteButton->setText(TextOf(DeleteText));
    automaticBox->setText(TextOf(AutomaticText));
    firstButton->setToolTip(TextOf(FirstHint));
    previousButton->setToolTip(TextOf(PreviousHint));
    nextButton->setToolTip(TextOf(NextHint));
    endButton->setToolTip(TextOf(EndHint));
    deleteButton->setToolTip(TextOf(DeleteHint));
}

void SlideShowWindow::presentSlide() {
    // Stopped before drawing, so that a wait begun for the former slide cannot run out on the new
    // one.
    advanceTimer->stop();
    if (present_) present_();
    setWindowTitle(QStringLiteral("Dia Nr. ") + QString::number(show_.shown().number));
    // The size has to settle before the window is placed, since its position is worked out from
    // its own width and height.
    adjustSize();
    placeAtMainCorner();
    if (automaticBox->isChecked()) advanceTimer->start();
}

// Lines up the lower right corners of both frames. A main window at left 100 and 800 wide with an
// own width of 300 gives a left edge of 100 + 800 - 300 = 600. Without a parent the window stays
// where it is.
void SlideShowWindow::placeAtMainCorner() {
    const QWidget* main = parentWidget();
    if (!main) return;
    const QRect outer = main->frameGeometry();
    const QSize own = frameGeometry().size();
    move(outer.left() + outer.width() - own.width(), outer.top() + outer.height() - own.height());
}

// End and Delete are handled apart; First, Previous and Next go to the show as they are and are
// followed by a redraw.
void SlideShowWindow::run(SlideShowCommand command) {
    switch (command) {
        case SlideShowCommand::End:
            advanceTimer->stop();
            nextButton->setFocus();
            accept();
            return;
        case SlideShowCommand::Delete:
            deleteShownSlide();
            return;
        default:
            show_.move(command);
            presentSlide();
            return;
    }
}

// When deleteShown() returns false the window closes without drawing again; otherwise the slide
// the show now stands at is presented.
void SlideShowWindow::deleteShownSlide() {
    advanceTimer->stop();
    if (!show_.deleteShown()) {
        accept();
        return;
    }
    presentSlide();
}

// Goes through End, so the timer stops and the dialog closes as accepted, just as with the end
// button.
void SlideShowWindow::reject() { run(SlideShowCommand::End); }

void SlideShowWindow::keyReleaseEvent(QKeyEvent* event) {
    // A held key would race through the slides.
    if (event->isAutoRepeat()) {
        // Ignored events go on to the parent, and the show does not move.
        event->ignore();
        return;
    }
    switch (event->key()) {
        case Qt::Key_1:
            run(SlideShowCommand::First);
            break;
        case Qt::Key_Plus:
            run(SlideShowCommand::Next);
            break;
        case Qt::Key_Minus:
            run(SlideShowCommand::Previous);
            break;
        // Other keys keep the dialog's usual treatment.
        default:
            QDialog::keyReleaseEvent(event);
    }
}

}  // namespace kiv

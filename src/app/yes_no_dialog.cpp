#include "app/yes_no_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "app/message_fitting.h"
#include "app/title_width.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "ui/dialogs/window_text.h"

namespace kiv {

namespace {
constexpr int LabelMargin = 16;
constexpr int ButtonGap = 8;
constexpr int RightMargin = 24;
constexpr QPoint OffsetFromMain(100, 150);
constexpr int LabelFrame = 32;   // the label's margins around it
constexpr int ButtonsFrame = 72;  // the buttons' row and the margins below the label
constexpr QSize WindowFrame(16, 48);  // title bar and borders, which the window does not know before it shows
constexpr int BreakSlack = 8;

// Questions may also break their lines with CR.
QString WithLineFeeds(const std::string& text) {
    QString question = QString::fromStdString(text);
    question.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    question.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return question;
}

int ButtonWidth(QPushButton* button) {
    button->adjustSize();
    return button->width();
}
}  // namespace

YesNoDialog::YesNoDialog(QWidget* parent)
    // Above every other window, the message window that stays on top included.
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      questionLabel(new QLabel(this)),
      yesButton(new QPushButton(this)),
      noButton(new QPushButton(this)),
      cancelButton(new QPushButton(this)) {
    questionLabel->setTextFormat(Qt::PlainText);
    MarkWithoutOwnText(*questionLabel);  // the caller composes the question
    questionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // a cut text keeps its beginning
    questionLabel->move(LabelMargin, LabelMargin);
    yesButton->setDefault(true);
    connect(yesButton, &QPushButton::clicked, this, [this] { done(YesResult); });
    connect(noButton, &QPushButton::clicked, this, [this] { done(NoResult); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { done(AbortResult); });
    applyLanguage(prefs().CurrentLanguage);
}

// Label at (16, 16); buttons below it. The window is at least as wide as its
// buttons, so that a short question does not put one button over the other.
void YesNoDialog::layOut(bool withCancel) {
    fitQuestion();
    const int top = questionLabel->height() + 32;
    const int yesWidth = ButtonWidth(yesButton);
    const int noWidth = ButtonWidth(noButton);
    const int cancelWidth = ButtonWidth(cancelButton);
    int buttonsWidth = LabelMargin + yesWidth + ButtonGap + noWidth + RightMargin;
    if (withCancel) buttonsWidth += ButtonGap + cancelWidth;
    const int width = std::max({questionLabel->width() + 32, buttonsWidth, TitleBarWidth(*this)});

    yesButton->move(LabelMargin, top);
    if (withCancel) {
        noButton->move(LabelMargin + yesWidth + ButtonGap, top);
        cancelButton->move(width - cancelWidth - RightMargin, top);
    } else {
        noButton->move(width - noWidth - RightMargin, top);
    }
    cancelButton->setVisible(withCancel);
    setFixedSize(width, questionLabel->height() + yesButton->height() + 72);
}

// Long lines are broken to the screen's width; a text taller than the
// screen is cut to it, so that the buttons stay on the screen.
void YesNoDialog::fitQuestion() {
    const QRect area = screenArea();
    const QString text = questionLabel->text();
    questionLabel->adjustSize();
    const int widest = area.width() - WindowFrame.width() - LabelFrame;
    if (questionLabel->width() > widest) {
        questionLabel->setText(BreakLinesToWidth(text, questionLabel->fontMetrics(), widest - BreakSlack));
        questionLabel->adjustSize();
    }
    const int tallest = area.height() - WindowFrame.height() - ButtonsFrame - yesButton->sizeHint().height();
    if (questionLabel->height() > tallest) questionLabel->resize(questionLabel->width(), std::max(tallest, 0));
}

// The free part of the screen the main window is on.
QRect YesNoDialog::screenArea() const {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void YesNoDialog::reject() { done(AbortResult); }

void YesNoDialog::applyLanguage(int32_t language) {
    const auto in = [language](MessageWindowTextRow row) {
        return QString::fromUtf8(MessageWindowTexts[row][language == 0 ? 0 : 1]);
    };
    setWindowTitle(in(ConfirmCaptionText));
    yesButton->setText(in(YesButtonText));
    noButton->setText(in(NoButtonText));
    cancelButton->setText(in(CancelButtonText));
}

Answer YesNoDialog::ask(const std::string& text, bool withCancel, QPoint mainTopLeft) {
    applyLanguage(prefs().CurrentLanguage);
    questionLabel->setText(WithLineFeeds(text));
    layOut(withCancel);
    move(KeepOnScreen(mainTopLeft + OffsetFromMain, size() + WindowFrame, screenArea()));
    yesButton->setFocus();
    // Shown in front and with the keyboard, not behind a window that stays on top.
    QTimer::singleShot(0, this, [this] {
        raise();
        activateWindow();
    });

    switch (exec()) {
    case YesResult:
        return Answer::Yes;
    case NoResult:
        return Answer::No;
    default:  // Esc, the close box, the cancel button: the caller decides
        return Answer::Cancel;
    }
}

}  // namespace kiv

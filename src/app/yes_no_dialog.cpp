#include "app/yes_no_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/status_texts.h"

namespace kiv {

namespace {
constexpr int LabelMargin = 16;
constexpr int ButtonGap = 8;
constexpr int RightMargin = 24;
constexpr QPoint OffsetFromMain(100, 150);

QString Text(MessageWindowTextRow row) {
    return QString::fromStdString(CurrentText(MessageWindowTexts[row]));
}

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
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      questionLabel(new QLabel(this)),
      yesButton(new QPushButton(this)),
      noButton(new QPushButton(this)),
      cancelButton(new QPushButton(this)) {
    questionLabel->setTextFormat(Qt::PlainText);
    questionLabel->move(LabelMargin, LabelMargin);
    yesButton->setDefault(true);
    connect(yesButton, &QPushButton::clicked, this, [this] { done(YesResult); });
    connect(noButton, &QPushButton::clicked, this, [this] { done(NoResult); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { done(AbortResult); });
}

// Label at (16, 16); buttons below it. The window is at least as wide as its
// buttons, so that a short question does not put one button over the other.
void YesNoDialog::layOut(bool withCancel) {
    questionLabel->adjustSize();
    const int top = questionLabel->height() + 32;
    const int yesWidth = ButtonWidth(yesButton);
    const int noWidth = ButtonWidth(noButton);
    const int cancelWidth = ButtonWidth(cancelButton);
    int buttonsWidth = LabelMargin + yesWidth + ButtonGap + noWidth + RightMargin;
    if (withCancel) buttonsWidth += ButtonGap + cancelWidth;
    const int width = std::max(questionLabel->width() + 32, buttonsWidth);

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

void YesNoDialog::reject() { done(AbortResult); }

Answer YesNoDialog::ask(const std::string& text, bool withCancel, QPoint mainTopLeft) {
    setWindowTitle(Text(ConfirmCaptionText));
    yesButton->setText(Text(YesButtonText));
    noButton->setText(Text(NoButtonText));
    cancelButton->setText(Text(CancelButtonText));
    questionLabel->setText(WithLineFeeds(text));
    layOut(withCancel);
    move(mainTopLeft + OffsetFromMain);
    yesButton->setFocus();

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

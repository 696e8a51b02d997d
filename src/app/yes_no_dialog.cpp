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

TFJaNein::TFJaNein(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      Tx(new QLabel(this)),
      Button1(new QPushButton(this)),
      Button2(new QPushButton(this)),
      ButtonCancel(new QPushButton(this)) {
    Tx->setTextFormat(Qt::PlainText);
    Tx->move(LabelMargin, LabelMargin);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { done(YesResult); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(NoResult); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(AbortResult); });
}

// Label at (16, 16); buttons below it. The window is at least as wide as its
// buttons, so that a short question does not put one button over the other.
void TFJaNein::layOut(bool withCancel) {
    Tx->adjustSize();
    const int top = Tx->height() + 32;
    const int yesWidth = ButtonWidth(Button1);
    const int noWidth = ButtonWidth(Button2);
    const int cancelWidth = ButtonWidth(ButtonCancel);
    int buttonsWidth = LabelMargin + yesWidth + ButtonGap + noWidth + RightMargin;
    if (withCancel) buttonsWidth += ButtonGap + cancelWidth;
    const int width = std::max(Tx->width() + 32, buttonsWidth);

    Button1->move(LabelMargin, top);
    if (withCancel) {
        Button2->move(LabelMargin + yesWidth + ButtonGap, top);
        ButtonCancel->move(width - cancelWidth - RightMargin, top);
    } else {
        Button2->move(width - noWidth - RightMargin, top);
    }
    ButtonCancel->setVisible(withCancel);
    setFixedSize(width, Tx->height() + Button1->height() + 72);
}

void TFJaNein::reject() { done(AbortResult); }

Answer TFJaNein::ask(const std::string& text, bool withCancel, QPoint mainTopLeft) {
    setWindowTitle(Text(ConfirmCaptionText));
    Button1->setText(Text(YesButtonText));
    Button2->setText(Text(NoButtonText));
    ButtonCancel->setText(Text(CancelButtonText));
    Tx->setText(WithLineFeeds(text));
    layOut(withCancel);
    move(mainTopLeft + OffsetFromMain);
    Button1->setFocus();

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

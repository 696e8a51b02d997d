/*
 * Asks for the number of the slide a show is to start with. The number can be typed or set with
 * the bar, but the edit field alone counts: the bar only writes into it, and OK reads it from
 * there. The dialog closes as accepted only once the text has been read as an integer.
 */
#include "ui/export/slide_start_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/number_format.h"
#include "core/status_texts.h"

namespace kiv {

namespace {

constexpr TextPair NumberText = {"from dia &Nr.", "ab &Dia Nr."};
constexpr TextPair CancelText = {"&cancel", "&abbrechen"};
constexpr int HighestOffered = 200;

QString TextOf(const TextPair& pair) { return QString::fromStdString(CurrentText(pair)); }

}  // namespace

SlideStartDialog::SlideStartDialog(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      numberEdit(new QLineEdit(QStringLiteral("0"), this)),
      numberBar(new QScrollBar(Qt::Vertical, this)),
      okButton(new QPushButton(QStringLiteral("&OK"), this)),
      cancelButton(new QPushButton(TextOf(CancelText), this)) {
    setObjectName(QStringLiteral("TFabbldnr"));
    setWindowTitle(QStringLiteral("Dia Schau"));
    numberEdit->setObjectName(QStringLiteral("BNR"));
    numberBar->setObjectName(QStringLiteral("UD"));
    numberBar->setRange(0, HighestOffered);
    // Set before the connection below, so the field keeps its "0" until the bar is moved.
    numberBar->setValue(1);
    okButton->setObjectName(QStringLiteral("Button1"));
    okButton->setDefault(true);
    cancelButton->setObjectName(QStringLiteral("Button2"));
    auto* label = new QLabel(TextOf(NumberText), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setBuddy(numberEdit);
    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(numberEdit, 0, 1);
    grid->addWidget(numberBar, 0, 2);
    grid->addWidget(okButton, 1, 0);
    grid->addWidget(cancelButton, 1, 1, 1, 2);
    // Works one way: typing does not move the bar, and a typed 250 is taken although the bar ends
    // at 200.
    connect(numberBar, &QScrollBar::valueChanged, this,
            [this](int value) { numberEdit->setText(QString::number(value)); });
    connect(okButton, &QPushButton::clicked, this, &SlideStartDialog::acceptNumber);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void SlideStartDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The focus goes to the field at each showing, ready for typing.
    numberEdit->setFocus();
}

void SlideStartDialog::acceptNumber() {
    int32_t number = 0;
    // Text that is no integer keeps the dialog open, with the focus back in the field.
    if (!TryParseInteger(numberEdit->text().toStdString(), number)) {
        numberEdit->setFocus();
        return;
    }
    // Stored before accept(), so that the number is in place when the dialog's result is
    // delivered; cancelling leaves the former value.
    startSlide_ = number;
    accept();
}

}  // namespace kiv

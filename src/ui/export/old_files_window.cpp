/*
 * Lets the user pick older files and convert them, then shows the outcome in a label under the
 * buttons. The choosing and converting happen in ChooseAndConvertOldFiles, which gets the stored
 * chooser and a screen position for its report. The label is emptied and hidden at each showing of
 * the window and at the start of each run, so it never carries over an earlier outcome.
 */
#include "ui/export/old_files_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace kiv {

namespace {

constexpr TextPair TitleText = {"Convert", "Konvertieren"};
constexpr TextPair KindsText = {"KIV              project (*.pro)    object (*.dat)   animation (*.txt)",
                                "KIV              Projekt (*.pro)    Objekt (*.dat)   Animation (*.txt)"};
constexpr TextPair OpenText = {"&Open and convert", "&Öffnen und konvertieren"};
constexpr TextPair EndText = {"&End", "&Ende"};
constexpr int ReportGap = 15;  // a report at x 1 or more stands beside the window, modeless

QString TextOf(const TextPair& pair) { return QString::fromStdString(CurrentText(pair)); }

// The parent owns the button, so callers need not delete it.
QPushButton* Button(const TextPair& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(TextOf(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

OldFilesWindow::OldFilesWindow(QWidget* parent, OldFilesChooser choose)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      choose_(std::move(choose)),
      result_(new QLabel(this)) {
    setObjectName(QStringLiteral("TFkonvert"));
    setWindowTitle(TextOf(TitleText));
    auto* kinds = new QLabel(TextOf(KindsText), this);
    kinds->setObjectName(QStringLiteral("LO"));
    result_->setObjectName(QStringLiteral("LOK"));
    result_->hide();  // until a run has something to tell
    QPushButton* open = Button(OpenText, "Blesen", this);
    QPushButton* end = Button(EndText, "Bende", this);
    connect(open, &QPushButton::clicked, this, &OldFilesWindow::openAndConvert);
    connect(end, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open);
    buttons->addWidget(end);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kinds);
    layout->addLayout(buttons);
    layout->addWidget(result_);
}

// Clearing comes before the base handler, so a window opened again starts without the last result.
void OldFilesWindow::showEvent(QShowEvent* event) {
    result_->clear();
    result_->hide();
    QDialog::showEvent(event);
}

void OldFilesWindow::openAndConvert() {
    result_->clear();
    result_->hide();
    // The frame includes the title bar and borders, which keeps the report clear of the window's
    // outer edge.
    const QRect frame = frameGeometry();
    // A right edge at 400 puts the report at 415; one at -100 would give -85 and is raised to 1.
    const int reportLeft = std::max(1, frame.right() + ReportGap);
    const std::optional<OldFilesRun> run = ChooseAndConvertOldFiles(choose_, reportLeft, frame.top());
    // Without a run there is no outcome to tell, and the label stays hidden as cleared above.
    if (!run) return;
    result_->setText(TextOf(run->complete ? OldFilesOkayText : OldFilesFailedText));
    result_->show();
}

}  // namespace kiv

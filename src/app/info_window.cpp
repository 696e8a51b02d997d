#include "app/info_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "app/font_check.h"
#include "app/message_fitting.h"
#include "app/title_width.h"
#include "commands/info_values.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "platform/message_window.h"
#include "ui/dialogs/window_text.h"

namespace kiv {

namespace {
constexpr int LabelMargin = 16;
constexpr int ExtraWidth = 32;
constexpr int ExtraHeight = 64;
constexpr int TimedMilliseconds = 1000;
// Room for the title bar and borders the window system adds.
constexpr int FrameWidth = 16;
constexpr int FrameHeight = 48;
// Broken lines stay a little narrower than the area, so no rounding cuts them.
constexpr int BreakSlack = 8;
constexpr int ChoicesGap = 12, ChoicesBottom = 40, ChoicesSide = 36;
constexpr TextPair CopyFromText = {"copy from", "kopieren von"};
}  // namespace

QPoint MessageWindowPosition(const MessageRequest& request, QSize size, const QRect& mainFrame) {
    switch (request.anchor) {
    case MessageAnchor::Left:
        return {request.x, request.y};
    case MessageAnchor::CentredOnX:
        return {request.x - size.width() / 2, request.y};
    case MessageAnchor::RightAlignedX:
        return {request.x - size.width(), request.y};
    case MessageAnchor::MainWindow:
        break;
    }
    return {mainFrame.left() + (mainFrame.width() - size.width()) / 2,
            mainFrame.top() + (mainFrame.height() - size.height()) / 2};
}

InfoWindow::InfoWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      messageLabel(new QLabel),
      copyChoices(new QGroupBox(QString::fromStdString(CurrentText(CopyFromText)), this)),
      choiceButtons_(new QButtonGroup(this)),
      scroller_(new QScrollArea(this)),
      hideTimer_(new QTimer(this)),
      designFont_(font()) {
    setWindowTitle(QString::fromStdString(CurrentText(MessageWindowTexts[InfoCaptionText])));
    messageLabel->setTextFormat(Qt::PlainText);
    MarkWithoutOwnText(*messageLabel);  // the message is composed at its showing
    // A right click on the text is one on the window, which offers the copy.
    messageLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setWidget(messageLabel);
    scroller_->move(LabelMargin, LabelMargin);
    hideTimer_->setSingleShot(true);
    hideTimer_->setInterval(TimedMilliseconds);
    connect(hideTimer_, &QTimer::timeout, this, &QWidget::hide);
    // Closed by the user (Esc, the close box) or ended while modal: the copy
    // offer of object information goes with it. A plain hide keeps it.
    connect(this, &QDialog::finished, this, [this] { closedByUser(); });
    copyChoices->setObjectName(QStringLiteral("OPT"));
    copyChoices->setLayout(new QVBoxLayout);
    copyChoices->hide();
    connect(choiceButtons_, &QButtonGroup::idClicked, this, [this](int index) { copyChoice(index); });
}

void InfoWindow::applyLanguage(int32_t language) {
    const size_t column = language == 0 ? 0 : 1;
    copyChoices->setTitle(QString::fromUtf8(CopyFromText[column]));
    if (toolTip().isEmpty()) return;
    const QString hint = QString::fromUtf8(MessageWindowTexts[InfoHintText][column]);
    setToolTip(hint);
    messageLabel->setToolTip(hint);
}

void InfoWindow::forgetCopyChoices() {
    copyChoices->hide();
    messageWindow().InfoContentKind = 0;
}

void InfoWindow::whenClosed(std::function<void()> step) { whenClosed_ = std::move(step); }

void InfoWindow::closedByUser() {
    forgetCopyChoices();
    if (shownModally == 0 && besideWindow_ && besideWindow_->isVisible()) besideWindow_->activateWindow();
    if (std::function<void()> step = std::exchange(whenClosed_, nullptr)) step();
}

void InfoWindow::mouseReleaseEvent(QMouseEvent* event) {
    QDialog::mouseReleaseEvent(event);
    if (event->button() != Qt::RightButton || InfoValueKind() == InfoNone) return;
    setToolTip(QString());
    messageLabel->setToolTip(QString());
    fillCopyChoices();
    copyChoices->show();
}

// The choices of the shown measurement, below the label; the window grows to
// hold them.
void InfoWindow::fillCopyChoices() {
    const uint8_t kind = InfoValueKind();
    if (kind == InfoNone) return;
    for (QAbstractButton* button : choiceButtons_->buttons()) {
        choiceButtons_->removeButton(button);
        delete button;
    }
    const std::vector<std::string> items = InfoCopyChoices(kind);
    for (size_t i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(QString::fromStdString(items[i]), copyChoices);
        copyChoices->layout()->addWidget(button);
        choiceButtons_->addButton(button, static_cast<int>(i));
    }
    const int height = std::max(InfoCopyChoiceHeight(kind) * QFontInfo(font()).pointSize(),
                                copyChoices->sizeHint().height());
    const int top = scroller_->y() + scroller_->height() + ChoicesGap;
    copyChoices->setGeometry(scroller_->x(), top, copyChoices->sizeHint().width(), height);
    setFixedSize(std::max(width(), copyChoices->width() + ChoicesSide), top + height + ChoicesBottom);
}

void InfoWindow::copyChoice(int index) {
    const std::string text = InfoCopyText(InfoValueKind(), index);
    if (text.empty()) return;
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    if (shownModally == 1) {
        accept();
        return;
    }
    // Copied: the offer ends until a new measurement, as when closed.
    hide();
    closedByUser();
}

namespace {

// The first family that really has fixed pitch, so that a caret lines up under
// a formula: "Courier New" resolves to Liberation Mono through fontconfig, and
// some installed "monospace" fonts do not report fixed pitch.
QString FixedPitchFamily() {
    static const QString family = [] {
        for (const QString& name : {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                                    QStringLiteral("DejaVu Sans Mono")}) {
            QFont probe(name);
            if (QFontInfo(probe).fixedPitch()) return QFontInfo(probe).family();
        }
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    return family;
}

}  // namespace

// Each message starts from the design font, so one fixed-pitch message does
// not leave its font to the next.
void InfoWindow::applyFont(bool fixedPitch) {
    QFont chosen = designFont_;
    if (fixedPitch) {
        chosen.setFamily(FixedPitchFamily());
        chosen.setStyleHint(QFont::Monospace);
        chosen.setFixedPitch(true);
    } else {
        const QString user = QString::fromStdString(prefs().UserFontName);
        if (FontFamilyResolves(user)) chosen.setFamily(user);
    }
    messageLabel->setFont(chosen);
}

void InfoWindow::showRequest(const MessageRequest& request, const QRect& mainFrame) {
    whenClosed_ = nullptr;
    hideMessage();
    copyChoices->hide();
    applyFont(request.fixedPitch);
    const QString hint = request.showHint
        ? QString::fromStdString(CurrentText(MessageWindowTexts[InfoHintText])) : QString();
    setToolTip(hint);
    messageLabel->setToolTip(hint);
    const QRect area = screenArea();
    const QSize largest(area.width() - FrameWidth - ExtraWidth, area.height() - FrameHeight - ExtraHeight);
    const QSize shown = fitLabel(QString::fromStdString(request.text), largest);
    scroller_->setFixedSize(shown);
    scroller_->verticalScrollBar()->setValue(0);
    // A short message leaves the window as wide as its title needs.
    const QSize size(std::max(shown.width() + ExtraWidth, TitleBarWidth(*this)), shown.height() + ExtraHeight);
    setFixedSize(size);
    move(KeepOnScreen(MessageWindowPosition(request, size, mainFrame), size + QSize(FrameWidth, FrameHeight), area));

    shownModally = request.mode == MessageMode::Modal ? 1 : 0;
    // The dialog beside a modeless message keeps the keyboard. Set before the
    // window is made, which is when Qt takes it.
    setAttribute(Qt::WA_ShowWithoutActivating, shownModally == 0);
    belongToShowingWindow();
    if (shownModally == 1) {
        QTimer::singleShot(0, this, [this] { raise(); });  // in front of the other windows
        exec();
        return;
    }
    show();
    raise();
    if (request.mode == MessageMode::Timed) hideTimer_->start();
}

// A modal window blocks every window but its own: the message belongs to the
// modal window that is up, as its transient child, so that its close box and
// Esc still reach it, and gives that window the keyboard back when closed.
void InfoWindow::belongToShowingWindow() {
    // Not the message itself, when it has the keyboard.
    if (QWidget* active = QApplication::activeWindow(); active != this) besideWindow_ = active;
    if (!joinModalWindow()) belongTo(parentWidget());
}

bool InfoWindow::joinModalWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == this) return false;
    besideWindow_ = modal;
    belongTo(modal);
    return true;
}

void InfoWindow::belongTo(const QWidget* owner) {
    QWindow* ownerWindow = owner ? owner->window()->windowHandle() : nullptr;
    if (!ownerWindow) return;
    create();
    windowHandle()->setTransientParent(ownerWindow);
}

bool InfoWindow::event(QEvent* event) {
    // A modal window opened while the message is up.
    if (event->type() == QEvent::WindowBlocked && shownModally == 0) joinModalWindow();
    return QDialog::event(event);
}

QSize InfoWindow::fitLabel(const QString& text, QSize largest) {
    messageLabel->setText(text);
    messageLabel->adjustSize();
    if (messageLabel->width() > largest.width()) {
        messageLabel->setText(BreakLinesToWidth(text, messageLabel->fontMetrics(), largest.width() - BreakSlack));
        messageLabel->adjustSize();
    }
    if (messageLabel->height() <= largest.height()) return messageLabel->size();
    // Too tall: the text scrolls, beside a scroll bar that takes its width.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
    messageLabel->setText(BreakLinesToWidth(text, messageLabel->fontMetrics(), largest.width() - bar - BreakSlack));
    messageLabel->adjustSize();
    return {std::min(messageLabel->width() + bar, largest.width()), largest.height()};
}

// The free part of the screen the main window is on.
QRect InfoWindow::screenArea() const {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void InfoWindow::hideMessage() {
    hideTimer_->stop();
    if (!isVisible()) return;
    if (shownModally == 1)
        reject();
    else
        hide();
}

}  // namespace kiv

/*
 * Shows the about dialog: a running count of seconds of use, a mail and a home page link, and a
 * button for a news message. The constructor lays everything out once; each showing then reads the
 * addresses again and starts a timer that refreshes the counter until the window is hidden. The
 * count comes from the secondsOfUse callback and pages open through openUrl, both set from outside
 * or replaceable. Clicks on the links arrive through an event filter.
 */
#include "app/about_window.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "app/maker_addresses.h"
#include "app/tool_dialogs.h"
#include "app/web_address.h"
#include "core/preferences.h"
#include "i18n/about_and_bookmark_texts.h"
#include "platform/message_window.h"
#include "ui/dialogs/window_text.h"

namespace kiv {

namespace {

constexpr const char* Window = "TFkivinfo";
constexpr int TickMilliseconds = 1000;
constexpr int MessageGap = 10;
constexpr int NewsMessage = 68;
// The labels the language switch rewrites, in the window's order.
constexpr std::array<const char*, 7> SwitchedLabels = {"Label1", "Label2", "Label3", "Label4",
                                                       "Label5", "Label6", "LSek"};

QString Text(std::string_view control, int32_t language) {
    return QString::fromStdString(AboutAndBookmarkText(Window, control, language));
}

// The underline and the hand cursor only make the label look like a link; the clicks are handled
// in eventFilter.
QLabel* LinkLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);  // the addresses come from the settings file
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent), openUrl([](const QUrl& url) {
    return QDesktopServices::openUrl(url);
}) {
    setWindowTitle(Text("", 1));
    auto* layout = new QGridLayout(this);
    // Labels made through this lambda are recorded with their control name, which lets
    // applyLanguage rewrite them. Label7 and Label8 are made without it and keep their first text.
    auto label = [this](const char* control) {
        auto* l = new QLabel(Text(control, 1), this);
        texts_.emplace_back(l, control);
        return l;
    };
    counter_ = new QLabel(this);
    counter_->setAutoFillBackground(true);
    QPalette white = counter_->palette();
    white.setColor(QPalette::Window, Qt::white);
    counter_->setPalette(white);
    counter_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MarkWithoutOwnText(*counter_);
    layout->addWidget(label("Label1"), 0, 0, 1, 2);
    layout->addWidget(counter_, 1, 0);
    layout->addWidget(label("LSek"), 1, 1);
    // Label2 to Label6 take rows 2 to 6 across both columns, which leaves rows 7 to 9 for the
    // links and the button.
    for (int row = 2; const char* control : {"Label2", "Label3", "Label4", "Label5", "Label6"})
        layout->addWidget(label(control), row++, 0, 1, 2);
    mail_ = LinkLabel(this);
    mail_->setToolTip(QString::fromUtf8(DesignedMailHint.data(), static_cast<qsizetype>(DesignedMailHint.size())));
    homePage_ = LinkLabel(this);
    showMakerAddresses();
    layout->addWidget(new QLabel(Text("Label7", 1), this), 7, 0);
    layout->addWidget(mail_, 7, 1);
    layout->addWidget(new QLabel(Text("Label8", 1), this), 8, 0);
    layout->addWidget(homePage_, 8, 1);
    news_ = new QPushButton(Text("Bneu", 1), this);
    news_->setAutoDefault(false);  // Enter closes the window
    layout->addWidget(news_, 9, 0, 1, 2, Qt::AlignHCenter);
    // QLabel has no clicked signal, so the dialog watches the events of both labels itself.
    mail_->installEventFilter(this);
    homePage_->installEventFilter(this);
    connect(news_, &QPushButton::clicked, this, &AboutWindow::showNews);
    timer_ = new QTimer(this);
    timer_->setInterval(TickMilliseconds);
    connect(timer_, &QTimer::timeout, this, &AboutWindow::showCounter);
    // All texts were set in language 1 above, so only language 0 needs a switch.
    if (prefs().CurrentLanguage == 0) applyLanguage(0);
}

void AboutWindow::applyLanguage(int32_t language) {
    for (const auto& [label, control] : texts_) label->setText(Text(control, language));
    news_->setText(Text("Bneu", language));
    mail_->setToolTip(Text("Lemail", language));
}

// A home page that is no web page is refused for the default one.
void AboutWindow::showMakerAddresses() {
    const MakerAddresses& maker = makerAddresses();
    const QString homePage = QString::fromStdString(maker.HomePage);
    mail_->setText(QString::fromStdString(maker.MailAddress));
    homePage_->setText(WebAddress(homePage).isValid() ? homePage : QString::fromLatin1(DefaultMakerHomePage));
}

void AboutWindow::showEvent(QShowEvent* event) {
    // The window outlives its closing, so addresses changed since the last showing are picked up
    // here. The counter is set at once, as the first tick comes a second later.
    showMakerAddresses();
    showCounter();
    timer_->start();
    QDialog::showEvent(event);
}

void AboutWindow::hideEvent(QHideEvent* event) {
    timer_->stop();
    // The news message stands beside this window and must not stay behind when it goes.
    HideMessageWindow();
    QDialog::hideEvent(event);
}

void AboutWindow::paintEvent(QPaintEvent* event) {
    showCounter();
    QDialog::paintEvent(event);
}

// Without a secondsOfUse callback it shows 0. An unchanged text is left alone because setText asks
// for a repaint, and paintEvent calls this method.
void AboutWindow::showCounter() {
    const QString text = QString::number(secondsOfUse ? secondsOfUse() : 0);
    if (counter_->text() != text) counter_->setText(text);
}

// Esc and Enter close the window as OK.
void AboutWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) copyMailAddress();
    QDialog::mouseReleaseEvent(event);
}

// Acts on the release of the left button and returns true for the two links, which ends the event
// there. Other buttons pass on, so a right click can still reach mouseReleaseEvent and copy the
// address.
bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == homePage_) openHomePage();
        if (watched == mail_) writeMail();
        if (watched == homePage_ || watched == mail_) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutWindow::copyMailAddress() { QGuiApplication::clipboard()->setText(mail_->text()); }

void AboutWindow::writeMail() {
    // The address is on the clipboard before the mail window opens, whatever is then done in that
    // window.
    copyMailAddress();
    MailWindow mail(openUrl, this);
    CentreDialogOnMainForm(mail, parentWidget() ? *parentWidget() : *this);
    mail.exec();
}

void AboutWindow::openHomePage() {
    const QUrl page = WebAddress(homePage_->text());
    // An empty openUrl is allowed; the click then does nothing.
    if (page.isValid() && openUrl) openUrl(page);
}

// Placed level with the window's top, just right of its frame: at x = 200 and 300 wide, the
// message starts at 200 + 300 + 10 = 510.
void AboutWindow::showNews() { ShowNumberedMessageNear(NewsMessage, x() + frameGeometry().width() + MessageGap, y()); }

}  // namespace kiv

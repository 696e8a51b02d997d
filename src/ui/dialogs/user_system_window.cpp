/*
 * Lets the user choose one coordinate system by name and activate, delete or describe it. The
 * button table serves twice: the constructor gives each button its object name from it, and the
 * language change finds the button again by that name. refresh() rereads the names when the window
 * is shown or becomes active and after a deletion, so text typed into the combo box lasts only
 * until then. Changes are reported through afterChange, and defining a new system is left to the
 * defineNew callback.
 */
#include "ui/dialogs/user_system_window.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/model_state.h"
#include "core/preferences.h"
#include "dialogs/dialog_description.h"
#include "dialogs/user_system_management.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

// The name becomes the object name of the button and is the key to find it again, so it must match
// the string the constructor asks for.
struct ButtonText {
    const char* name;
    Caption caption;
};
const ButtonText Buttons[] = {{"Bneu", {"&neu ", "&new "}},
                              {"Baktiv", {"&aktivieren", "&activate"}},
                              {"Bloe", {"&löschen", "&delete"}},
                              {"Balleloesch", {"alle l&öschen", "delete a&ll"}},
                              {"BInfo", {"&Info", "&Info"}},
                              {"BWKS", {"aktiviere &WKS", "activate &WKS"}},
                              {"Babbr", {"schl&ießen", "&close"}}};
const Caption WindowCaption{"BKS - Verwaltung", "BKS - Management"};
const Caption ListCaption{"&BKS-Liste", "&BKS-list"};

}  // namespace

UserSystemWindow::UserSystemWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFBKSverw"));
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* grid = new QGridLayout(this);
    listLabel_ = new QLabel(this);
    names_ = new QComboBox(this);
    names_->setObjectName(QStringLiteral("BKSL"));
    names_->setEditable(true);
    names_->setMinimumWidth(160);
    listLabel_->setBuddy(names_);
    grid->addWidget(listLabel_, 0, 0, 1, 2);
    grid->addWidget(names_, 1, 0, 1, 2);
    // Rows 0 and 1 hold the label and the list, so counting starts at 2: the first button lands in
    // row 2, column 0, the second in row 2, column 1, and the seventh (at = 8) in row 5, column 0.
    int at = 2;
    for (const ButtonText& b : Buttons) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setAutoDefault(false);
        grid->addWidget(button, at / 2 + 1, at % 2);
        ++at;
    }
    define_ = button("Bneu");
    activate_ = button("Baktiv");
    delete_ = button("Bloe");
    deleteAll_ = button("Balleloesch");
    info_ = button("BInfo");
    world_ = button("BWKS");
    close_ = button("Babbr");
    connect(define_, &QPushButton::clicked, this, [this] {
        if (defineNew) defineNew();
    });
    connect(activate_, &QPushButton::clicked, this, &UserSystemWindow::activateChosen);
    connect(delete_, &QPushButton::clicked, this, &UserSystemWindow::deleteChosen);
    connect(deleteAll_, &QPushButton::clicked, this, &UserSystemWindow::deleteAll);
    connect(info_, &QPushButton::clicked, this, &UserSystemWindow::showInfo);
    connect(world_, &QPushButton::clicked, this, &UserSystemWindow::activateWorld);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    applyLanguage(prefs().CurrentLanguage);
}

QPushButton* UserSystemWindow::button(const char* name) {
    // findChild gives null for a name no child button carries, so callers must pass names from the
    // table.
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

void UserSystemWindow::applyLanguage(int32_t language) {
    setWindowTitle(QString::fromStdString(WindowCaption.in(language)));
    listLabel_->setText(QString::fromStdString(ListCaption.in(language)));
    for (const ButtonText& b : Buttons) button(b.name)->setText(QString::fromStdString(b.caption.in(language)));
}

void UserSystemWindow::refresh() {
    const std::vector<std::string> systems = UserSystemNames();
    names_->clear();
    for (const std::string& name : systems) names_->addItem(QString::fromStdString(name));
    // Three names give index 2; without names the index is -1, which selects nothing.
    names_->setCurrentIndex(static_cast<int>(systems.size()) - 1);
    names_->setEditText(systems.empty() ? QString() : QString::fromStdString(systems.back()));
    for (QPushButton* b : {activate_, info_, delete_, deleteAll_, world_}) b->setVisible(!systems.empty());
}

void UserSystemWindow::showEvent(QShowEvent* event) {
    // Defining needs at least one object that is not hidden: with 5 objects, all 5 hidden, the
    // button is disabled.
    define_->setEnabled(model().ObjectCount - model().HiddenObjectCount > 0);
    refresh();
    QDialog::showEvent(event);
}

void UserSystemWindow::changeEvent(QEvent* event) {
    // The event also comes when the window loses activation, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) refresh();
    QDialog::changeEvent(event);
}

void UserSystemWindow::changed() {
    if (afterChange) afterChange();
}

void UserSystemWindow::activateChosen() {
    // A single entry needs no choosing, so it is selected whatever the index was.
    if (names_->count() == 1) names_->setCurrentIndex(0);
    if (names_->count() == 0) return;
    // An unknown name leaves the active system as it was; the status line still names it.
    ActivateUserSystem(names_->currentText().toStdString());
    changed();
}

void UserSystemWindow::deleteChosen() {
    if (names_->count() == 0) return;
    // A deletion that reports false leaves the list as it is and afterChange uncalled.
    if (!DeleteUserSystem(names_->currentText().toStdString())) return;
    refresh();
    changed();
}

void UserSystemWindow::deleteAll() {
    if (!DeleteAllUserSystems()) return;
    refresh();
    changed();
}

void UserSystemWindow::showInfo() {
    const std::string text = UserSystemInfoText(names_->currentText().toStdString(), prefs().CurrentLanguage);
    if (text.empty()) return;
    const QRect f = frameGeometry();
    ShowMessageNear(text, f.left() + f.width() + 10, f.top());
}

void UserSystemWindow::activateWorld() {
    ActivateWorldSystem();
    changed();
}

void UserSystemWindow::done(int result) {
    // The text shown by showInfo() stands in a window of its own and has to be hidden separately
    // when this one closes.
    HideMessageWindow();
    QDialog::done(result);
}

}  // namespace kiv

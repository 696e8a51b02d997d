/*
 * Asks for the snap mode of the next point and, where the mode needs them, for two ratio numbers
 * or a distance. chooseMode() either accepts at once or enables the edits and shows OK; confirm()
 * then has the texts checked and accepts only if none is refused. The button group holds the mode,
 * since each radio button's id is its mode number. showEvent() resets the mode and the edits'
 * state, and choice() reads the widgets after exec() has returned.
 */
#include "ui/dialogs/window_text.h"
#include "ui/picking/snap_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/preferences.h"
#include "dialogs/form_services.h"
#include "i18n/snap_dialog_texts.h"
#include "picking/snap_modes.h"

namespace kiv {

namespace {

constexpr QPoint OffsetFromMainWindow(55, 75);
// The value QButtonGroup::checkedId() returns while no button is checked.
constexpr int NoMode = -1;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QLineEdit* NewEdit(QWidget* parent, const char* name, const std::string& text) {
    auto* edit = new QLineEdit(Text(text), parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

}  // namespace

SnapDialog::SnapDialog(QWidget* mainWindow, const SnapDialogChoice& last)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      mainWindow_(mainWindow),
      modes_(new QButtonGroup(this)) {
    setObjectName(QString::fromLatin1(SnapDialogName.data(), static_cast<int>(SnapDialogName.size())));
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("OPTpf"));
    MarkWithoutOwnText(*group);  // a frame around the items
    auto* items = new QVBoxLayout(group);
    for (int mode = 0; mode < SnapModeCount; ++mode) {
        auto* item = new QRadioButton(group);
        items->addWidget(item);
        modes_->addButton(item, mode);
    }
    ratio1_ = NewEdit(this, "T1", last.ratio1);
    ratio2_ = NewEdit(this, "T2", last.ratio2);
    distance_ = NewEdit(this, "T3", last.distance);
    auto* colon = new QLabel(this);
    colon->setObjectName(QStringLiteral("L"));
    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("BOK"));
    ok_->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(group, 0, 0, 1, 3);
    layout->addWidget(ratio1_, 1, 0);
    layout->addWidget(colon, 1, 1);
    layout->addWidget(ratio2_, 1, 2);
    layout->addWidget(distance_, 2, 0);
    layout->addWidget(ok_, 3, 0, 1, 3);

    applyTexts();
    // idClicked is emitted for clicks but not for setChecked(), so the setChecked() in
    // chooseMode() does not start it a second time.
    connect(modes_, &QButtonGroup::idClicked, this, [this](int mode) { chooseMode(mode); });
    connect(ok_, &QPushButton::clicked, this, [this] { confirm(); });
}

// Finds the colon label by the object name given in the constructor, so it can run only after the
// widgets exist.
void SnapDialog::applyTexts() {
    const int32_t language = prefs().CurrentLanguage;
    setWindowTitle(Text(SnapDialogText(SnapDialogName, language)));
    findChild<QLabel*>(QStringLiteral("L"))->setText(Text(SnapDialogText("L", language)));
    ok_->setText(Text(SnapDialogText("BOK", language)));
    for (int mode = 0; mode < SnapModeCount; ++mode)
        modes_->button(mode)->setText(QString::fromUtf8(SnapModeText(mode, language)));
}

// The mode and the texts are filled in even after a cancel, so ok has to be looked at first; a
// mode of -1 means none was chosen.
SnapDialogChoice SnapDialog::choice() const {
    SnapDialogChoice chosen;
    chosen.ok = result() == QDialog::Accepted;
    chosen.mode = modes_->checkedId();
    chosen.ratio1 = ratio1_->text().toStdString();
    chosen.ratio2 = ratio2_->text().toStdString();
    chosen.distance = distance_->text().toStdString();
    return chosen;
}

void SnapDialog::chooseMode(int mode) {
    // Matters when the method is called directly: a click has already checked the item. An unknown
    // mode has no button and is passed over here.
    if (QAbstractButton* item = modes_->button(mode); item && !item->isChecked()) item->setChecked(true);
    const SnapModeEdits edits = EditsOfSnapMode(mode);
    ratio1_->setEnabled(edits.ratios);
    ratio2_->setEnabled(edits.ratios);
    distance_->setEnabled(edits.distance);
    ok_->setVisible(edits.needsOk);
    // A mode without further input is complete with the click. Otherwise the focus goes to the
    // first edit the mode uses.
    if (!edits.needsOk) return accept();
    (edits.ratios ? ratio1_ : distance_)->setFocus();
}

QLineEdit* SnapDialog::editOfTag(int tag) const {
    if (tag == 1) return ratio1_;
    if (tag == 2) return ratio2_;
    return distance_;
}

void SnapDialog::confirm() {
    std::string ratio1 = ratio1_->text().toStdString();
    std::string ratio2 = ratio2_->text().toStdString();
    std::string distance = distance_->text().toStdString();
    const DialogFrame frame{x(), y(), width()};
    // The check gets the texts as variables that are written back to the edits, so any change it
    // makes is shown even when it refuses. A result of 2 puts the focus in the second ratio and
    // leaves the dialog open; 0 accepts.
    const int32_t refused = RefusedSnapEdit(modes_->checkedId(), ratio1, ratio2, distance, frame);
    ratio1_->setText(Text(ratio1));
    ratio2_->setText(Text(ratio2));
    distance_->setText(Text(distance));
    if (refused != 0) return editOfTag(refused)->setFocus();
    accept();
}

void SnapDialog::showEvent(QShowEvent* event) {
    ratio1_->setEnabled(false);
    ratio2_->setEnabled(false);
    distance_->setEnabled(false);
    ok_->hide();
    // No mode is chosen when the dialog comes up, whatever was chosen last.
    modes_->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so exclusiveness is
    // switched off around this loop.
    for (QAbstractButton* item : modes_->buttons()) item->setChecked(false);
    modes_->setExclusive(true);
    // A main window at (100, 100) puts the dialog at (155, 175).
    if (mainWindow_) move(mainWindow_->frameGeometry().topLeft() + OffsetFromMainWindow);
    QDialog::showEvent(event);
}

void SnapDialog::keyPressEvent(QKeyEvent* event) {
    // Esc is not passed on, because QDialog would reject in every state; once a mode is chosen the
    // key is consumed without effect.
    if (event->key() == Qt::Key_Escape) {
        if (modes_->checkedId() == NoMode) reject();
        return event->accept();
    }
    QDialog::keyPressEvent(event);
}

SnapDialogChoice ChooseSnapMode(QWidget* mainWindow, const SnapDialogChoice& last) {
    SnapDialog dialog(mainWindow, last);
    dialog.exec();
    return dialog.choice();
}

}  // namespace kiv

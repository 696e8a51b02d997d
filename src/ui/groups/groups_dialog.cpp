/*
 * Shows the groups with their counts and runs a command on the chosen group for each button. A
 * click goes through press(), which checks that a group is chosen, lets act() run the command, and
 * then brings the buttons, the list and the main window up to date. chosen_ holds the group's
 * number counted from 1, or -1; the buttons' state is worked out from it and the typed name.
 * prepareToShow() drops the previous choice and belongs before show(), while showEvent() fills the
 * list.
 */
#include "ui/groups/groups_dialog.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <array>

#include "commands/group_commands.h"
#include "commands/group_list_box.h"
#include "commands/group_menu_commands.h"
#include "commands/group_states.h"
#include "core/groups.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "ui/dialogs/window_text.h"

namespace kiv {

namespace {

constexpr TextPair Caption = {"organize Layers", "Gruppen(Layers) verwalten"};
constexpr TextPair NameLabel = {"layer &name", "&Gruppenname"};
constexpr TextPair ChosenLabel = {"chosen layer:", "gewählte Gruppe:"};
// Indexed by the Button values, so the order has to follow that enum; a text in the wrong place
// would label another command.
constexpr std::array<TextPair, GroupsDialog::ButtonCount> ButtonTexts = {{
    {"&new", "&neu "}, {"&rename", "&umbenennen"}, {"&change", "&wechseln"}, {"a&ctivate", "a&ktivieren"},
    {"fade &in", "&einblenden"}, {"&fade out", "&ausblenden"}, {"fade out the &rest", "&Rest ausblenden"},
    {"&block", "&sperren"}, {"un&block", "en&tsperren"}, {"&delete", "&löschen"}, {"&save", "s&peichern"},
    {"change co&lor", "&Farbe ändern"}, {"change line &size", "L&inienstärke ändern"},
    {"set transparen&cy", "Transparen&z einstellen"}, {"&Info", "&Info"}, {"c&lose", "s&chließen"},
}};
constexpr int InfoGap = 10;

QString Text(const std::string& s) { return QString::fromStdString(s); }
QString Text(const TextPair& pair) { return Text(CurrentText(pair)); }
bool ObjectsVisible() { return model().ObjectCount - model().HiddenObjectCount > 0; }
int GroupCount() { return static_cast<int>(groups().names.size()); }

// The flag of GroupMenuStates that enables each button; -1: always.
constexpr std::array<int, GroupsDialog::ButtonCount> ButtonFlags = {
    GroupNew, GroupRename, GroupMove, GroupActivate, GroupFadeIn, GroupFadeOut, GroupFadeOutRest, GroupLock,
    GroupUnlock, GroupDelete, GroupSaveOrRestyle, GroupSaveOrRestyle, GroupSaveOrRestyle, GroupSaveOrRestyle,
    -1, -1};

}  // namespace

GroupsDialog::GroupsDialog(QWidget* parent) : QDialog(parent) {
    auto* layout = new QGridLayout(this);
    nameLabel_ = new QLabel(this);
    name_ = new QLineEdit(this);
    nameLabel_->setBuddy(name_);
    chosenLabel_ = new QLabel(this);
    chosenName_ = new QLabel(this);
    MarkWithoutOwnText(*chosenName_);
    list_ = new QListWidget(this);
    // A fixed-width font keeps the columns of the count lines under one another.
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(nameLabel_, 0, 0);
    layout->addWidget(name_, 1, 0);
    layout->addWidget(chosenLabel_, 2, 0);
    layout->addWidget(chosenName_, 3, 0);
    layout->addWidget(list_, 4, 0, 1, 2);
    auto* column = new QGridLayout;
    for (int b = 0; b < ButtonCount; ++b) {
        auto* button = new QPushButton(this);
        // The position in buttons_ is the Button value, which button() relies on.
        buttons_.push_back(button);
        // Eight buttons to a column: Save, number 10, lands in row 2 of column 1.
        column->addWidget(button, b % 8, b / 8);
        connect(button, &QPushButton::clicked, this, [this, b] { press(static_cast<Button>(b)); });
    }
    layout->addLayout(column, 0, 1, 4, 1);
    // Only real clicks choose a group. currentRowChanged would also fire when fillCountsList()
    // clears the list and sets the row again.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { chooseRow(list_->row(item)); });
    connect(name_, &QLineEdit::textEdited, this, &GroupsDialog::nameTyped);
    applyLanguage(prefs().CurrentLanguage);
}

// The argument is not used: the texts come through CurrentText(), so the current language has to
// be switched before this call.
void GroupsDialog::applyLanguage(int32_t) {
    setWindowTitle(Text(Caption));
    nameLabel_->setText(Text(NameLabel));
    chosenLabel_->setText(Text(ChosenLabel));
    for (int b = 0; b < ButtonCount; ++b) buttons_[static_cast<size_t>(b)]->setText(Text(ButtonTexts[static_cast<size_t>(b)]));
}

void GroupsDialog::prepareToShow() {
    name_->clear();
    forgetChoice();
}

void GroupsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fillCountsList();
}

// The Close button ends here too, since press() calls close(). The selection is cleared before the
// redraw so that the new picture is made without it.
void GroupsDialog::closeEvent(QCloseEvent* event) {
    prefs().SelectionPreset = 0;
    HideMessageWindow();
    ClearSelection();
    if (ObjectsVisible()) RegenerateScene(nullptr);
    QDialog::closeEvent(event);
}

void GroupsDialog::forgetChoice() {
    chosen_ = -1;
    chosenName_->clear();
    disableButtons();
}

std::string GroupsDialog::chosenName() const { return GroupName(chosen_); }

void GroupsDialog::disableButtons() {
    for (QPushButton* b : buttons_) b->setEnabled(false);
    button(Info)->setEnabled(true);
    button(Close)->setEnabled(true);
}

void GroupsDialog::updateButtons() {
    // A button acts on the chosen group: none chosen, none enabled.
    if (chosen_ < 1) {
        disableButtons();
        // New is possible without a chosen group. Its flag is asked for with 1 in place of the
        // group number and an empty group name, and only that one flag is read from the result.
        button(New)->setEnabled(GroupMenuStates(GroupNew + 1, 1, GroupCount(), "", CleanGroupName(name_->text().toStdString()))[GroupNew]);
        return;
    }
    const GroupFlags flags = GroupMenuStates(0, chosen_, GroupCount(), chosenName(), name_->text().toStdString());
    for (int b = 0; b < ButtonCount; ++b) {
        const int flag = ButtonFlags[static_cast<size_t>(b)];
        buttons_[static_cast<size_t>(b)]->setEnabled(flag == -1 || flags[static_cast<size_t>(flag)]);
    }
}

void GroupsDialog::fillCountsList() {
    FillGroupCountsList();
    list_->clear();
    for (const std::string& line : groups().statusLines) list_->addItem(Text(line));
    // Group 3 is row 2. Without a choice the row is negative, which leaves no line current.
    list_->setCurrentRow(chosen_ - 1);
}

void GroupsDialog::chooseRow(int row) {
    // A line beyond the number of groups stands for no group and is ignored.
    if (row < 0 || row >= GroupCount()) return;
    chosen_ = row + 1;
    if (ObjectsVisible()) {
        RegenerateScene(nullptr);
        HighlightGroupObjects(chosen_);
    }
    chosenName_->setText(Text(chosenName()));
    // Fills only an empty field, so a name typed for New, Rename or Move survives the choosing of
    // a group.
    if (name_->text().isEmpty()) name_->setText(Text(chosenName()));
    updateButtons();
}

void GroupsDialog::nameTyped() {
    const QString clean = Text(CleanGroupName(name_->text().toStdString()));
    // setText() does not emit textEdited, so this does not call itself; equal text is skipped to
    // keep the cursor in place.
    if (clean != name_->text()) name_->setText(clean);
    updateButtons();
}

void GroupsDialog::press(Button b) {
    if (b == Close) return static_cast<void>(close());
    if (b != New && b != Info && chosen_ < 1) return;
    act(b);
    // After the deletion the old number may stand for another group or for none, so it must not be
    // kept.
    if (b == Delete) forgetChoice();
    else updateButtons();
    // Info changes nothing in the model, so neither the list nor the main window needs refreshing.
    if (b != Info) {
        fillCountsList();
        if (modelChanged) modelChanged();
    }
}

// Commands that break out of the switch clear the typed name and redraw the scene. New, Rename and
// Info return early and skip both.
void GroupsDialog::act(Button b) {
    const std::string typed = name_->text().toStdString();
    // Copied before the command runs, because the command may change the list of groups the name
    // is looked up in.
    const std::string chosen = chosenName();
    switch (b) {
    case New:
        if (NewGroup(typed)) {
            // The new group is taken to be the last one, so its number equals the count.
            chosen_ = GroupCount();
            chosenName_->setText(Text(chosenName()));
        } else {
            name_->clear();
            name_->setFocus();
        }
        return;
    case Rename:
        if (RenameGroup(chosen_, typed)) chosenName_->setText(Text(chosenName()));
        else name_->setFocus();
        return;
    case Move:
        MoveGroupObjects(chosen_, typed);
        break;
    case Activate: ActivateGroup(chosen_); break;
    case FadeIn:
        FadeInGroup(chosen);
        ClearDisplayList();
        break;
    case FadeOut: FadeOutGroup(FadeOutTheGroup, chosen); break;
    case FadeOutRest: FadeOutGroup(FadeOutTheOthers, chosen); break;
    case Lock: SetGroupLock(chosen_, true); break;
    case Unlock: SetGroupLock(chosen_, false); break;
    case Delete: DeleteGroupWithObjects(chosen); break;
    case Save:
        // The other groups are faded out first so that the save happens with only the chosen one
        // showing. Afterwards every group is faded in, including those that were faded out before,
        // and the chosen one is made active.
        FadeOutGroup(FadeOutTheOthers, chosen);
        if (saveProject) saveProject();
        for (int n = 1; n <= GroupCount(); ++n) FadeInGroup(GroupName(n));
        ActivateGroup(chosen_);
        break;
    case Colour: RestyleGroup(ColourGroupItem, chosen_, {}); break;
    case LineWidth: RestyleGroup(LineWidthGroupItem, chosen_, {}); break;
    case Transparency:
        // Only this command needs to ask for a value, so the other restyling calls pass an empty
        // function.
        RestyleGroup(TransparencyGroupItem, chosen_, askTransparency);
        break;
    case Info:
        // The message stands to the right of the window at half its height; with the right edge at
        // 400 it starts at 410.
        if (chosen_ >= 1) ShowMessageNear(GroupInfoText(chosen_), frameGeometry().right() + InfoGap, y() + height() / 2);
        return;
    default: return;
    }
    name_->clear();
    if (ObjectsVisible()) RegenerateScene(nullptr);
}

}  // namespace kiv

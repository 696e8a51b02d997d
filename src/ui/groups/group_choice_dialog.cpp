/*
 * Lets the user pick a group from a list and, unless the mode is Choose, type a new name.
 * ChooseGroupModally() builds the dialog, runs it and copies the result out while the dialog still
 * exists. Choosing a row redraws the scene and highlights the group's objects, and the scene is
 * redrawn again when the dialog finishes. The chosen group is kept only as the text of the chosen_
 * label, which accept() and choice() read back.
 */
#include "ui/groups/group_choice_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/group_commands.h"
#include "commands/group_list_box.h"
#include "core/groups.h"
#include "core/model_state.h"
#include "core/status_texts.h"
#include "display/regenerate.h"
#include "platform/display_services.h"
#include "ui/dialogs/window_text.h"

namespace kiv {

namespace {
constexpr TextPair Caption = {"select layer", "wähle Gruppe"};
constexpr TextPair ChosenLabel = {"chosen layer:", "gewählte Gruppe:"};
constexpr TextPair NewNameLabel = {"&new name", "&neuer Name"};
constexpr TextPair ListHint = {"list of layers", "Gruppenliste"};
// The number of mark characters before the name in a list entry; chooseRow() cuts them off, so it
// must match what GroupListEntries() puts there.
constexpr int MarkLength = 2;

QString Text(const std::string& s) { return QString::fromStdString(s); }
QString Text(const TextPair& pair) { return Text(CurrentText(pair)); }
bool ObjectsVisible() { return model().ObjectCount - model().HiddenObjectCount > 0; }
}  // namespace

GroupChoiceDialog::GroupChoiceDialog(const GroupChoiceRequest& request, QWidget* parent)
    : QDialog(parent), mode_(request.mode) {
    setWindowTitle(Text(Caption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Text(request.title.empty() ? "!" : request.title), this));
    if (!request.caption.empty()) layout->addWidget(new QLabel(Text(request.caption), this));
    layout->addWidget(new QLabel(Text(ChosenLabel), this));
    chosen_ = new QLabel(this);
    MarkWithoutOwnText(*chosen_);
    layout->addWidget(chosen_);
    list_ = new QListWidget(this);
    list_->setToolTip(Text(ListHint));
    for (const std::string& entry : GroupListEntries()) list_->addItem(Text(entry));
    layout->addWidget(list_);
    auto* nameLabel = new QLabel(Text(NewNameLabel), this);
    name_ = new QLineEdit(this);
    name_->setProperty("tag", 1);
    nameLabel->setBuddy(name_);
    const bool asksName = mode_ != GroupChoiceMode::Choose;
    nameLabel->setVisible(asksName);
    name_->setVisible(asksName);
    layout->addWidget(nameLabel);
    layout->addWidget(name_);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &GroupChoiceDialog::accept);
    connect(list_, &QListWidget::currentRowChanged, this, &GroupChoiceDialog::chooseRow);
    // Blanks and separators go as they are typed.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // textEdited reports typing but not setText(), so the correction does not call this again.
        // Unchanged text is left alone because setText() would move the cursor to the end.
        const QString clean = Text(CleanGroupName(text.toStdString()));
        if (clean != text) name_->setText(clean);
    });
    // finished is emitted for OK and for cancelling alike, so the redraw follows both.
    connect(this, &QDialog::finished, this, [] {
        if (ObjectsVisible()) RegenerateScene(nullptr);
    });
}

void GroupChoiceDialog::chooseRow(int row) {
    // Qt reports row -1 when the list has no current item.
    if (row < 0) return;
    chosen_->setText(list_->item(row)->text().mid(MarkLength));
    // Groups are numbered from 1, so row 0 is group 1. A group without members leaves the drawing
    // as the previous row left it.
    const int n = row + 1;
    if (ObjectsVisible() && CountGroupObjects(CountAllMembers, n) > 0) {
        RegenerateScene(nullptr);
        HighlightGroupObjects(n);
    }
}

// In Choose mode the name field is hidden, so its empty text does not hold OK back. Only Rename
// insists on a group; the other modes can return an empty one.
void GroupChoiceDialog::accept() {
    const bool nameMissing = name_->isVisible() && name_->text().isEmpty();
    const bool groupMissing = mode_ == GroupChoiceMode::Rename && chosen_->text().isEmpty();
    if (nameMissing || groupMissing) {
        name_->setFocus();
        return;
    }
    QDialog::accept();
}

GroupChoice GroupChoiceDialog::choice() const {
    GroupChoice c;
    c.ok = result() == QDialog::Accepted;
    c.group = chosen_->text().toStdString();
    // Cleaned again because text set by the program does not pass through the textEdited handler.
    c.newName = CleanGroupName(name_->text().toStdString());
    return c;
}

GroupChoice ChooseGroupModally(const GroupChoiceRequest& request, QWidget* parent) {
    GroupChoiceDialog dialog(request, parent);
    dialog.adjustSize();
    // Needs the final size, hence adjustSize() first. A parent centred at (500, 400) and a dialog
    // whose own centre is (150, 100) give the position (350, 300).
    if (parent) dialog.move(parent->geometry().center() - dialog.rect().center());
    dialog.exec();
    return dialog.choice();
}

}  // namespace kiv

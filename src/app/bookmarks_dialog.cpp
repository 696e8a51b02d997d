/*
 * Keeps a list of bookmark names in step with an editable combo box. Every button goes through
 * press(), which either changes the list by way of the bookmark functions or hands the typed name
 * to goTo. The list is the master copy: after a successful change showNames() rebuilds the box
 * from it.
 */
#include "app/bookmarks_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "core/preferences.h"
#include "i18n/about_and_bookmark_texts.h"

namespace kiv {

namespace {

constexpr const char* Window = "TFlesez";
// In the order of the Button enum, because applyLanguage() uses the button's number as the index
// here.
constexpr std::array<const char*, BookmarksDialog::ButtonCount> ButtonNames = {"Bsetzen", "Bgehe", "Bloe",
                                                                                "Balleloesch", "Babbr"};
constexpr int DropDownRows = 6;

QString Text(std::string_view control, int32_t language) {
    return QString::fromStdString(AboutAndBookmarkText(Window, control, language));
}

}  // namespace

BookmarksDialog::BookmarksDialog(QWidget* parent) : QDialog(parent) {
    auto* layout = new QGridLayout(this);
    label_ = new QLabel(this);
    names_ = new QComboBox(this);
    names_->setEditable(true);
    names_->setInsertPolicy(QComboBox::NoInsert);  // only "set" lists a name
    names_->setMaxVisibleItems(DropDownRows);
    names_->setMinimumContentsLength(20);
    label_->setBuddy(names_);
    layout->addWidget(label_, 0, 0);
    layout->addWidget(names_, 1, 0, 1, ButtonCount);
    for (int b = 0; b < ButtonCount; ++b) {
        auto* button = new QPushButton(this);
        buttons_[b] = button;
        layout->addWidget(button, 2, b);
        connect(button, &QPushButton::clicked, this, [this, b] { press(static_cast<Button>(b)); });
    }
    // Enter therefore sets the typed name.
    buttons_[Set]->setDefault(true);
    applyLanguage(prefs().CurrentLanguage);
}

void BookmarksDialog::applyLanguage(int32_t language) {
    setWindowTitle(Text("", language));
    label_->setText(Text("Label1", language));
    for (int b = 0; b < ButtonCount; ++b) buttons_[b]->setText(Text(ButtonNames[static_cast<size_t>(b)], language));
}

void BookmarksDialog::forgetNames() {
    list_.clear();
    showNames();
    names_->clearEditText();
}

void BookmarksDialog::press(Button b) {
    const std::string text = names_->currentText().toStdString();
    switch (b) {
        case Set: setName(); break;
        case GoTo:
            // An empty name or an unset callback makes the button do nothing.
            if (!text.empty() && goTo) goTo(text);
            break;
        case Delete: deleteName(); break;
        case DeleteAll:
            // The box is emptied only when the function reports success; otherwise names and typed
            // text stay.
            if (DeleteAllBookmarks(list_)) forgetNames();
            break;
        case Close: close(); break;
        case ButtonCount: break;
    }
}

void BookmarksDialog::setName() {
    if (SetBookmark(list_, names_->currentText().toStdString())) showNames();
}

void BookmarksDialog::deleteName() {
    // On failure the typed text stays in place for correction.
    if (!DeleteBookmark(list_, selectedEntry(), names_->currentText().toStdString())) return;
    showNames();
    names_->setCurrentIndex(-1);
    names_->clearEditText();
}

// The entry chosen from the list, as long as its text has not been edited.
int BookmarksDialog::selectedEntry() const {
    // Typing leaves the current index alone, so the texts are compared. Entry 2 "roof" gives 2,
    // but once edited to "roof2" it gives -1.
    const int index = names_->currentIndex();
    return index >= 0 && names_->itemText(index) == names_->currentText() ? index : -1;
}

void BookmarksDialog::showNames() {
    // Saved first, because clear() also empties the edit field.
    const QString text = names_->currentText();
    names_->clear();
    for (const std::string& name : list_) names_->addItem(QString::fromStdString(name));
    // Adding to an empty box selects its first entry. Undoing that keeps selectedEntry() from
    // reporting an entry nobody chose.
    names_->setCurrentIndex(-1);
    names_->setEditText(text);
}

}  // namespace kiv

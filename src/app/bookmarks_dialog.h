#pragma once
// The bookmarks window: names typed into its list box name the step on screen,
// and a listed name leads back to its step. It stays open beside the work.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>

#include "commands/bookmarks.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace kiv {

class BookmarksDialog : public QDialog {
    Q_OBJECT
public:
    explicit BookmarksDialog(QWidget* parent);

    enum Button { Set, GoTo, Delete, DeleteAll, Close, ButtonCount };

    void applyLanguage(int32_t language);
    // A new project: the names of the old one go.
    void forgetNames();
    // Restores the step with the name; the main window runs it as a command.
    std::function<void(const std::string& name)> goTo;

    QComboBox* namesBox() const { return names_; }
    QPushButton* button(Button b) const { return buttons_[b]; }
    const BookmarkNames& names() const { return list_; }

private:
    void press(Button b);
    void setName();
    void deleteName();
    void showNames();
    int selectedEntry() const;

    QLabel* label_ = nullptr;
    QComboBox* names_ = nullptr;
    QPushButton* buttons_[ButtonCount] = {};
    BookmarkNames list_;
};

}  // namespace kiv

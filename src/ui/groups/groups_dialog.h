#pragma once
// The groups management window: the groups with their counts, the name field,
// and one button per group command acting on the chosen group.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kiv {

class GroupsDialog : public QDialog {
    Q_OBJECT
public:
    explicit GroupsDialog(QWidget* parent);

    // The button's effects, in the order of the buttons.
    enum Button { New, Rename, Move, Activate, FadeIn, FadeOut, FadeOutRest, Lock, Unlock, Delete, Save,
                  Colour, LineWidth, Transparency, Info, Close, ButtonCount };

    void prepareToShow();
    void applyLanguage(int32_t language);
    // Saves the project under a new name; the main window's command.
    std::function<void()> saveProject;
    // Tells the main window the model changed (menus, hint, drawing).
    std::function<void()> modelChanged;
    // The transparency for the group's members, given the first one's; none to keep it.
    std::function<std::optional<int32_t>(int32_t current)> askTransparency;

    QListWidget* countsList() const { return list_; }
    QLineEdit* nameEdit() const { return name_; }
    QPushButton* button(Button b) const { return buttons_[static_cast<size_t>(b)]; }
    int chosenGroup() const { return chosen_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void chooseRow(int row);
    void nameTyped();
    void press(Button b);
    void act(Button b);
    void fillCountsList();
    void updateButtons();
    void disableButtons();
    void forgetChoice();
    std::string chosenName() const;

    QListWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* chosenLabel_ = nullptr;
    QLabel* chosenName_ = nullptr;
    std::vector<QPushButton*> buttons_;
    int chosen_ = -1;  // the chosen group's number, -1 for none
};

}  // namespace kiv

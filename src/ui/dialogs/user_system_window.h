#pragma once
// The management window of the user coordinate systems: their names in a
// combo box, and buttons that define a new one, activate, delete one or all,
// describe one and go back to the world system.

#include <QDialog>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace kiv {

class UserSystemWindow : public QDialog {
    Q_OBJECT
public:
    explicit UserSystemWindow(QWidget* parent);

    void applyLanguage(int32_t language);
    // The names as they stand now, the last one shown, and the buttons that need a system.
    void refresh();
    QComboBox* names() const { return names_; }

    // Opens the definition window.
    std::function<void()> defineNew;
    // After the list or the active system changed.
    std::function<void()> afterChange;

    void activateChosen();
    void deleteChosen();
    void deleteAll();
    void showInfo();
    void activateWorld();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    QPushButton* button(const char* name);
    void changed();

    QLabel* listLabel_ = nullptr;
    QComboBox* names_ = nullptr;
    QPushButton* define_ = nullptr;
    QPushButton* activate_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* deleteAll_ = nullptr;
    QPushButton* info_ = nullptr;
    QPushButton* world_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace kiv

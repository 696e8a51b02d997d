#pragma once
// The colour mixer: three scroll bars for red, green and blue, the colour in
// hexadecimal and decimal, a preview, and the copy of an object's colour.
// Shown beside the colour panel it sets the colour of new objects; shown
// modally it only returns the colour to its caller.

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QScrollBar;

namespace kiv {

class ColourWindow : public QDialog {
    Q_OBJECT
public:
    explicit ColourWindow(QWidget* parent);

    void applyLanguage(int32_t language);
    // The preview's colour, red in the low byte.
    int32_t colour() const { return colour_; }
    void setColour(int32_t rgb);
    // Set while the window is shown modally as a picker.
    bool picker = false;
    // Shown modally from the colour given: the mixed colour on OK, nothing
    // else changes.
    std::optional<int32_t> pickColour(int32_t start);
    // OK, with the checks.
    void confirm();

    // After the mixed colour became the current one: the main window shows it.
    std::function<void(int32_t rgb)> colourApplied;
    // Runs a pick in the drawing as a command; by default at once.
    std::function<void(std::function<void()>)> runCommand = [](std::function<void()> command) { command(); };

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void follow();
    void copyObjectColour();

    std::array<QScrollBar*, 3> bars_{};
    std::array<QLabel*, 3> decimals_{};
    std::array<QLabel*, 3> hexes_{};
    QLabel* value_ = nullptr;
    QLabel* decimal_ = nullptr;
    QLabel* preview_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    int32_t colour_ = 0;
};

}  // namespace kiv

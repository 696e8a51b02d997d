#pragma once
// The options window of the VRML export, shown modally before the file is
// written: the form of the options with the crease angle's scroll bar and the
// sky colour's sample. It keeps its entries for the next export.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "export/vrml_options_dialog.h"
#include "ui/dialogs/form_dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace kiv {

class VrmlOptionsWindow : public FormDialog {
    Q_OBJECT
public:
    explicit VrmlOptionsWindow(QWidget* parent);
    // The form's captions and the sky colour button's in the language.
    void applyVrmlLanguage(int32_t language);
    // The U3D boxes take input only for a model with faces. Nothing when the
    // window was closed without OK.
    std::optional<VrmlDialogChoice> ask(bool modelHasFaces);
    // The sky colour chosen from the one shown; nothing keeps the drawing's background.
    std::function<std::optional<int32_t>(int32_t start)> pickSkyColour;

protected:
    bool writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) override;
    void showEvent(QShowEvent* event) override;

private:
    void addCreaseBar();
    void placeCreaseAngle(QGroupBox& choice, QLineEdit& angle);
    void followCreaseChoice();
    void addSkyColour();
    void showSkyColour();
    void followU3dBox();
    void connectAnimationBoxes();
    // The animation controls show only while the project animates and expo is ticked.
    void followAnimationBox();
    void chooseSkyColour();

    QScrollBar* creaseBar_ = nullptr;
    std::array<QLabel*, 2> creaseEnds_{};
    QLabel* skySample_ = nullptr;
    QPushButton* skyButton_ = nullptr;
    int32_t skyColour_ = -1;
    bool animates_ = false;
};

}  // namespace kiv

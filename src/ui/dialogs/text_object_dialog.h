#pragma once
// The window of the text object dialog: the form of its description with the
// position pick, the colour swatch, the font dialog and the text-object pick
// of the change mode. It stays open across OKs, so a text can be adjusted
// step by step.

#include <array>
#include <cstdint>
#include <string>

#include "dialogs/text_object_dialog.h"
#include "ui/dialogs/form_dialog.h"

class QCheckBox;
class QPushButton;

namespace kiv {

class TextObjectWindow : public FormDialog {
    Q_OBJECT
public:
    explicit TextObjectWindow(QWidget* parent);

    // The two menu commands: a new text object, or changing a picked one.
    void openForNew();
    void openForChange();
    void applyTextLanguage(int32_t language);

    // The label handlers: the position pick, the text-object pick, "change".
    void pickPosition();
    void pickTextObject();
    void changeText();
    void loadTextObject(Objektdaten* object);

    // The colour mixed for new objects: the swatch shows it, the text edit takes the focus.
    void followMixedColour(int32_t rgb);

    bool changeMode() const { return changeMode_; }
    Objektdaten* editedObject() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) override;
    void done(int result) override;

private:
    QCheckBox* box(const char* name) const;
    QPushButton* button(const char* name) const;
    void setColour(int32_t rgb);
    void editFont();
    void editColour();
    void showMode();
    TextObjectEntries entries(const std::vector<FormField>& fields, const std::vector<int>& chosen) const;

    bool changeMode_ = false;
    bool changePending_ = false;
    Objektdaten* edited_ = nullptr;
    std::array<std::string, 3> kept_;
    int32_t colour_ = 0;
    QPushButton* positionPick_ = nullptr;
    QPushButton* textPick_ = nullptr;
    QPushButton* swatch_ = nullptr;
    QPushButton* change_ = nullptr;
};

}  // namespace kiv

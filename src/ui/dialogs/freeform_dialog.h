#pragma once
// The free-form surface dialog: the form with a label that chooses the
// support polygons, the description of the choice, and the labels that
// change a picked surface, make its parallel surface or its boundary curves.

#include <cstdint>

#include "ui/dialogs/form_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace kiv {

class FreeFormDialog : public FormDialog {
    Q_OBJECT
public:
    explicit FreeFormDialog(QWidget* parent);
    void applyLanguage(int32_t language);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) override;

private:
    QPushButton* addClickLabel(const char* name);
    void chooseSupports();
    void changeSurface();
    void makeOffset();
    void makeBoundary();
    bool readCount(int index, int32_t& value);
    void showChoiceError(const std::string& text);
    void refuseBeside(const std::string& text, int field);
    void showCentred(int message);
    void backToDialog();

    QPushButton* choose_ = nullptr;
    QLabel* choice_ = nullptr;
    QCheckBox* keep_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* offset_ = nullptr;
    QPushButton* boundary_ = nullptr;
};

}  // namespace kiv

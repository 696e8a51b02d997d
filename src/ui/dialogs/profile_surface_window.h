#pragma once
// The profile surface dialog: the form showing only the fields of the chosen
// radius kind, and before the write a radius curve taken from the drawing is
// resampled to the centre curve's segments.

#include "ui/dialogs/form_dialog.h"

namespace kiv {

class ProfileSurfaceWindow : public FormDialog {
    Q_OBJECT
public:
    explicit ProfileSurfaceWindow(QWidget* parent);

protected:
    bool writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) override;
    void showEvent(QShowEvent* event) override;
    void curvesChanged() override;
    void curveTaken(size_t group) override;

private:
    bool matchRadiusToCentre();
    void showKindFields();
};

}  // namespace kiv

#pragma once
// The translational surface dialog's window: the form window whose OK, when
// the surface cannot be built from the lines it wrote, puts the project back
// as it was before OK and offers the dialog again with the user's texts.

#include <functional>

#include "ui/dialogs/form_dialog.h"

namespace kiv {

class TranslationSurfaceWindow : public FormDialog {
    Q_OBJECT
public:
    explicit TranslationSurfaceWindow(QWidget* parent);

    // How the dialog comes back after a failed OK; by default it shows itself.
    std::function<void()> showAgain;

protected:
    bool writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) override;
};

}  // namespace kiv

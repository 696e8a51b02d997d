#pragma once
// The transparency dialog, shown modally by the transparency command: one
// whole percentage below 100.

#include <cstdint>
#include <optional>

#include "ui/dialogs/form_dialog.h"

namespace kiv {

class TransparencyWindow : public FormDialog {
    Q_OBJECT
public:
    explicit TransparencyWindow(QWidget* parent);
    // Shows the current value selected and waits; the typed value on OK.
    std::optional<int32_t> ask(int32_t current);

protected:
    bool writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) override;
};

}  // namespace kiv

#pragma once
// The edge characteristic dialog, shown modally by its command: how the edges
// are chosen. OK is not the default button; Enter released on cancel acts as OK.

#include <optional>

#include "ui/dialogs/form_dialog.h"

namespace kiv {

class EdgeCharacteristicWindow : public FormDialog {
    Q_OBJECT
public:
    explicit EdgeCharacteristicWindow(QWidget* parent);
    // Waits; the chosen item on OK.
    std::optional<int> ask();

protected:
    bool writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int chosen_ = 0;
};

}  // namespace kiv

#pragma once
// The modal question of the edge and face removal commands: which way the
// edges or faces are chosen. One window for edges, one for faces.

#include <optional>

#include "ui/dialogs/form_dialog.h"

namespace kiv {

class EdgeFaceDeletionWindow : public FormDialog {
    Q_OBJECT
public:
    EdgeFaceDeletionWindow(bool faces, QWidget* parent);
    // Waits; the mode letter of the chosen way on OK.
    std::optional<char> ask();

protected:
    bool writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) override;

private:
    int chosen_ = 0;
};

}  // namespace kiv

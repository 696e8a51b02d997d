#pragma once
// The corner-count dialog of the regular boring, shown modally: the text typed
// last stays for the next showing.

#include <cstdint>
#include <optional>

#include "ui/dialogs/form_dialog.h"

namespace kiv {

class CornerCountWindow : public FormDialog {
    Q_OBJECT
public:
    explicit CornerCountWindow(QWidget* parent);
    // Waits for OK or cancel; the accepted count on OK.
    std::optional<int32_t> ask();

protected:
    bool writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) override;
};

}  // namespace kiv

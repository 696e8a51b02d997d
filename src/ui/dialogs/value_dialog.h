#pragma once
// A modal form window whose OK only closes it: the command that showed it
// writes the lines.

#include <cstdint>
#include <vector>

#include "ui/dialogs/form_dialog.h"

namespace kiv {

class ValueDialog : public FormDialog {
    Q_OBJECT
public:
    using FormDialog::FormDialog;

protected:
    bool writeConfirmed(std::vector<FormField>&, const std::vector<int>&) override {
        accept();
        return true;
    }
};

}  // namespace kiv

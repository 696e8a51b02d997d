#pragma once
// The modal group-choice dialog: the groups with their marks, the chosen one,
// and in the name modes a field for a new name.

#include <QDialog>

#include "platform/ui.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace kiv {

class GroupChoiceDialog : public QDialog {
    Q_OBJECT
public:
    GroupChoiceDialog(const GroupChoiceRequest& request, QWidget* parent);
    GroupChoice choice() const;
    QListWidget* list() const { return list_; }
    QLineEdit* nameEdit() const { return name_; }

    void accept() override;

private:
    void chooseRow(int row);

    GroupChoiceMode mode_;
    QLabel* chosen_ = nullptr;
    QListWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
};

// Shows the dialog modally over the parent.
GroupChoice ChooseGroupModally(const GroupChoiceRequest& request, QWidget* parent);

}  // namespace kiv

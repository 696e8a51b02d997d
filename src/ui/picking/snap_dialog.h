#pragma once
// The snap dialog "Punktfang": how the next point is to be obtained.

#include <QDialog>

#include "platform/ui.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kiv {

// Modes 0, 1 and 5 close the dialog at once; 2 to 4 enable their edits and
// wait for OK, which checks them. Esc cancels only while no mode is chosen.
class SnapDialog : public QDialog {
    Q_OBJECT

public:
    SnapDialog(QWidget* mainWindow, const SnapDialogChoice& last);

    // The mode chosen and the texts as they stand; ok after accept().
    SnapDialogChoice choice() const;
    // What a click on the mode's item does.
    void chooseMode(int mode);
    // What OK does.
    void confirm();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyTexts();
    QLineEdit* editOfTag(int tag) const;

    QWidget* mainWindow_;
    QButtonGroup* modes_;
    QLineEdit* ratio1_;
    QLineEdit* ratio2_;
    QLineEdit* distance_;
    QPushButton* ok_;
};

// Shown modal beside the main window; the last choice's texts come back in it.
SnapDialogChoice ChooseSnapMode(QWidget* mainWindow, const SnapDialogChoice& last);

}  // namespace kiv

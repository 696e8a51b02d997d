#pragma once
// The converter's window: a line naming the kinds of older files, the button
// that opens and converts them, the button that closes the window, and a
// label that tells after each run whether every file was converted.

#include <QDialog>

#include "export/old_files_choice.h"

class QLabel;

namespace kiv {

class OldFilesWindow : public QDialog {
public:
    OldFilesWindow(QWidget* parent, OldFilesChooser choose);

    void openAndConvert();

private:
    void showEvent(QShowEvent* event) override;

    OldFilesChooser choose_;
    QLabel* result_;
};

}  // namespace kiv

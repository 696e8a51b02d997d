#pragma once
// The pieces every described dialog window lays out alike: the grid of
// labelled fields and the row of OK, cancel and info. Captions are the
// window's to set, in its language.

#include <vector>

#include "dialogs/dialog_description.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kiv {

struct FieldGrid {
    QGridLayout* grid = nullptr;
    std::vector<QLabel*> labels;   // each the buddy label of its edit
    std::vector<QLineEdit*> edits; // named after their fields, holding the tag and the default text
};
// One row per field, label in column 0 and edit in column 1; column 2 and
// beyond stay free for steppers and sketches.
FieldGrid MakeFieldGrid(QWidget* window, const std::vector<FieldSpec>& fields);

struct ButtonRow {
    QHBoxLayout* row = nullptr;
    QPushButton* ok = nullptr;      // BOK, the default button (Enter)
    QPushButton* cancel = nullptr;  // Babbr
    QPushButton* info = nullptr;    // BHI, only when asked for
};
ButtonRow MakeButtonRow(QWidget* window, bool withInfo);

}  // namespace kiv

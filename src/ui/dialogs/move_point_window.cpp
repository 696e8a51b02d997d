/*
 * Asks how a point is to be moved and returns whether the user confirmed. The controls start from
 * the shared move point state, and OK copies them back before ConfirmMovePoint decides whether the
 * window may close. Cancelling keeps only the mode and the keep box from the controls. The window
 * is built anew on each call, so the state is what links one call to the next.
 */
#include "ui/dialogs/move_point_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/preferences.h"
#include "dialogs/dialog_description.h"
#include "dialogs/form_services.h"
#include "dialogs/move_point_dialog.h"

namespace kiv {

namespace {

const Caption WindowCaption{"Punkt verschieben", "translate point"};
const Caption ModeTitle{"&verschieben", "&translate"};
// The position is the mode number stored in the state and used as button id: index 0 is the
// standard mode, 7 the vector and 8 the point. Reordering would change what a stored mode means.
const Caption Modes[] = {{"Standard", "standard"},          {"// [xy] - Ebene", "// [xy] - plane"},
                         {"// [yz] - Ebene", "// [yz] - plane"}, {"// [zx] - Ebene", "// [zx] - plane"},
                         {"// x-Achse", "// x-axis"},         {"// y-Achse", "// y-axis"},
                         {"// z-Achse", "// z-axis"},         {"// Vektor", "// vector"},
                         {"zu Punkt", "to point"}};
const Caption LengthLabel{"&Länge (>0)", "&length (>0)"};
const Caption KeepCaption{"&Auswahl beibehalten", "&keep choice"};

QString Text(const Caption& c) { return QString::fromStdString(c.in(prefs().CurrentLanguage)); }

}  // namespace

bool ShowMovePointWindow(QWidget* parent) {
    MovePointState& state = movePoint();
    state.PointDialogConfirmed = 0;
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("TFpkt"));
    dialog.setWindowTitle(Text(WindowCaption));
    auto* layout = new QVBoxLayout(&dialog);
    auto* box = new QGroupBox(Text(ModeTitle), &dialog);
    box->setObjectName(QStringLiteral("KEb"));
    auto* column = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < 9; ++i) {
        auto* button = new QRadioButton(Text(Modes[i]), box);
        button->setObjectName(QStringLiteral("KEb%1").arg(i));
        group->addButton(button, i);
        column->addWidget(button);
    }
    // A stored mode without a button leaves none chosen, and checkedId() then returns -1.
    if (QAbstractButton* chosen = group->button(state.mode)) chosen->setChecked(true);
    layout->addWidget(box);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(Text(LengthLabel), &dialog);
    auto* length = new QLineEdit(QString::fromStdString(state.lengthText), &dialog);
    length->setObjectName(QStringLiteral("Elen"));
    label->setBuddy(length);
    row->addWidget(label);
    row->addWidget(length);
    layout->addLayout(row);
    auto* keep = new QCheckBox(Text(KeepCaption), &dialog);
    keep->setObjectName(QStringLiteral("CHbei"));
    keep->setChecked(state.keep);
    layout->addWidget(keep);
    const WorldSystemOption option = ShowWorldSystemOption();
    auto* world = new QCheckBox(QString::fromStdString(option.caption), &dialog);
    world->setObjectName(QStringLiteral("CBKS"));
    world->setVisible(option.shown);
    world->setChecked(state.worldSystem);
    layout->addWidget(world);
    auto* ok = new QPushButton(QStringLiteral("&OK"), &dialog);
    ok->setObjectName(QStringLiteral("BOK"));
    ok->setDefault(true);
    layout->addWidget(ok);
    // idClicked comes from user clicks, not from the setChecked above, so the box first shows the
    // stored value. A mode that does not allow the choice ticks and disables it; one that does
    // enables it unticked.
    QObject::connect(group, &QButtonGroup::idClicked, world, [world](int mode) {
        const bool free = WorldSystemBoxEnabled(mode);
        world->setChecked(!free);
        world->setEnabled(free);
    });
    // The state is filled first because ConfirmMovePoint takes no arguments. A refusal beeps and
    // keeps the window open.
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
        state.mode = group->checkedId();
        state.lengthText = length->text().toStdString();
        state.keep = keep->isChecked();
        state.worldSystem = world->isChecked();
        if (ConfirmMovePoint())
            dialog.accept();
        else
            QApplication::beep();
        // Shows the length text as the state now holds it, after a refusal too.
        length->setText(QString::fromStdString(state.lengthText));
    });
    // exec() returns only when the dialog has closed, so the locals captured by reference above
    // outlive the handler's use of them.
    const int result = dialog.exec();
    if (result != QDialog::Accepted) {
        state.mode = group->checkedId();
        state.keep = keep->isChecked();
        CloseMovePoint();
    }
    return result == QDialog::Accepted;
}

}  // namespace kiv

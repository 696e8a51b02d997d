/*
 * Runs a small modal dialog with one radio button per row of a unit table and hands the chosen
 * row's factor back to the caller. The row index doubles as the button id, so the table alone
 * links caption, preselection and result. The view's unit is only read here; putting the answer to
 * use is left to the caller.
 */
#include "ui/export/drawing_unit_dialog.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "core/status_texts.h"
#include "display/view_state.h"

namespace kiv {

namespace {

struct UnitItem {
    const char* caption;
    Extended millimetres;
};
constexpr std::array<UnitItem, 4> UnitItems = {{{"mm", 1}, {"cm", 10}, {"dm", 100}, {"m", 1000}}};
// An index into UnitItems, not a factor, so it has to follow "cm" if the rows are reordered.
constexpr int FirstChoice = 1;  // cm

constexpr TextPair TitleText = {"UNITS", "Einheiten"};
constexpr TextPair UnitText = {"&Unit", "&Einheit"};

// The last choice stays, as it would in a dialog kept for the whole session.
int PreselectedItem() {
    // The tolerance absorbs rounding in the stored factor: 100 matches row 2, "dm", while 25.4
    // matches no row and falls through to FirstChoice.
    for (int i = 0; i < static_cast<int>(UnitItems.size()); ++i)
        if (std::fabs(UnitItems[static_cast<size_t>(i)].millimetres - view().UnitFactor) < 1e-9L) return i;
    return FirstChoice;
}

QString TextOf(const TextPair& pair) { return QString::fromStdString(CurrentText(pair)); }

}  // namespace

std::optional<Extended> AskDrawingUnit(QWidget* mainWindow) {
    QDialog dialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setObjectName(QStringLiteral("TFeinheit"));
    dialog.setWindowTitle(TextOf(TitleText));
    auto* group = new QGroupBox(TextOf(UnitText), &dialog);
    group->setObjectName(QStringLiteral("EINH"));
    auto* items = new QVBoxLayout(group);
    auto* choice = new QButtonGroup(&dialog);
    for (int i = 0; i < static_cast<int>(UnitItems.size()); ++i) {
        auto* item = new QRadioButton(QString::fromLatin1(UnitItems[i].caption), group);
        items->addWidget(item);
        // The explicit id i lets checkedId() index UnitItems directly; ids assigned by Qt itself
        // would be negative.
        choice->addButton(item, i);
    }
    choice->button(PreselectedItem())->setChecked(true);
    auto* ok = new QPushButton(QStringLiteral("&OK"), &dialog);
    ok->setObjectName(QStringLiteral("BOK"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(group);
    layout->addWidget(ok);
    // Closing by the title bar or Escape rejects the dialog, and checkedId() is -1 with no button
    // checked, so the index below is in range.
    if (dialog.exec() != QDialog::Accepted || choice->checkedId() < 0) return std::nullopt;
    return UnitItems[static_cast<size_t>(choice->checkedId())].millimetres;
}

}  // namespace kiv

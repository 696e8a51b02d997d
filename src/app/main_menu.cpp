/*
 * Turns the rows below the menu bar's root into menus, leaving the nested entries to
 * AddMenuEntries.
 */
#include "app/main_menu.h"

#include <QMenu>
#include <QMenuBar>
#include <QString>

#include "app/menu_building.h"
#include "menus/command_table.h"

namespace kiv {

void BuildMainMenu(QMenuBar* bar) {
    for (const CommandRow* top : ChildrenOf(MainMenuBar)) {
        // The title stays empty until ApplyMenuTexts runs, which therefore has to follow the
        // building.
        QMenu* menu = bar->addMenu(QString());
        menu->setObjectName(QString::fromUtf8(top->name.data(), static_cast<qsizetype>(top->name.size())));
        AddMenuEntries(menu, top->id);
    }
}

void ApplyMenuTexts(QWidget* window, int32_t language, bool enhancedMetafiles) {
    ApplyMenuCaptions(window, language, enhancedMetafiles);
}

}  // namespace kiv

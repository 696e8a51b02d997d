#include "app/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <array>
#include <map>
#include <set>
#include <string>

#include "app/menu_texts.h"

namespace kiv {

namespace {

// The File menu's groups and the Options menu's groups stand apart.
constexpr std::array<std::string_view, 7> SeparatedItems = {
    "ProtSpei", "Druckereinrichtung1", "Exp", "Ende1", "VerzeichnisfrInformationsdateiKIVIFO1", "Deutsch1",
    "europischeDarstellung1"};
constexpr std::string_view MetafileItem = "MetafileWMF1";

QString Name(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

bool IsMenuItem(const WindowTextRow& row) { return row.kind == TextKind::Caption && !row.parent.empty(); }

template <class Visit> void ForEachMenuRow(Visit visit) {
    for (const WindowTextRow& row : MainWindowTexts())
        if (IsMenuItem(row)) visit(row);
    for (const WindowTextRow& row : OptionsAndHelpTexts())
        if (IsMenuItem(row)) visit(row);
}

std::set<std::string_view> MenuNames() {
    std::set<std::string_view> parents;
    ForEachMenuRow([&](const WindowTextRow& row) { parents.insert(row.parent); });
    return parents;
}

bool Separated(std::string_view control) {
    for (std::string_view name : SeparatedItems)
        if (name == control) return true;
    return false;
}

}  // namespace

void BuildMainMenu(QMenuBar* bar) {
    const std::set<std::string_view> menuNames = MenuNames();
    std::map<std::string_view, QMenu*> menus;
    ForEachMenuRow([&](const WindowTextRow& row) {
        QMenu* parent = row.parent == MainMenuName ? nullptr : menus[row.parent];
        if (row.parent != MainMenuName && !parent) return;  // a parent row must come first
        if (parent && Separated(row.control)) parent->addSeparator();
        if (menuNames.count(row.control) || row.parent == MainMenuName) {
            QMenu* menu = parent ? parent->addMenu(QString()) : bar->addMenu(QString());
            menu->setObjectName(Name(row.control));
            menus[row.control] = menu;
        } else {
            parent->addAction(QString())->setObjectName(Name(row.control));
        }
    });
}

void ApplyMenuTexts(QWidget* window, int32_t language, bool enhancedMetafiles) {
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        const std::string name = menu->objectName().toStdString();
        if (const WindowTextRow* row = FindMenuText(name)) menu->setTitle(QString::fromStdString(TextInLanguage(*row, language)));
    }
    for (QAction* action : window->findChildren<QAction*>()) {
        const std::string name = action->objectName().toStdString();
        if (name == MetafileItem) {
            action->setText(QString::fromStdString(MetafileExportCaption(enhancedMetafiles)));
        } else if (const WindowTextRow* row = FindMenuText(name); row && !row->parent.empty()) {
            action->setText(QString::fromStdString(TextInLanguage(*row, language)));
        }
    }
}

}  // namespace kiv

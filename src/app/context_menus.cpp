#include "app/context_menus.h"

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QWidget>
#include <array>
#include <string>

#include "app/menu_building.h"
#include "commands/command_table.h"
#include "core/groups.h"
#include "core/model_counts.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/text_case.h"

namespace kiv {

namespace {

constexpr std::array<std::pair<ContextMenuKind, std::string_view>, 6> MenuNames = {{
    {ContextMenuKind::Text, PopupTextMenu},
    {ContextMenuKind::Solid, SolidMenu},
    {ContextMenuKind::FacedObject, FacedObjectMenu},
    {ContextMenuKind::Point, PointMenu},
    {ContextMenuKind::Polyline, PolylineMenu},
    {ContextMenuKind::Segment, SegmentMenu},
}};

QString Name(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

bool IsPointObject(const Objektdaten* object) {
    return object->firstLine && UpperCase(object->firstLine->line).find("PUNKT") != std::string::npos;
}

struct ModelFacts {
    int visible = 0;
    bool faded = false;
    bool severalGroups = false;
};

ModelFacts Facts() {
    const ModelState& m = model();
    return {m.ObjectCount - m.HiddenObjectCount, m.HiddenObjectCount > 0, groups().names.size() > 1};
}

using Rules = std::vector<std::pair<std::string_view, bool>>;

// The items shared by the menus of solids, faced objects and polylines.
void AddObjectRules(Rules& rules, const ModelFacts& f, std::array<std::string_view, 8> items) {
    const auto& [pointInfo, segmentInfo, hide, hideRest, erase, showAll, changeGroup, copyFaces] = items;
    rules.insert(rules.end(), {{pointInfo, true}, {segmentInfo, true}, {hide, f.visible > 1},
                               {hideRest, f.visible > 1}, {erase, f.visible > 1}, {showAll, f.faded},
                               {changeGroup, f.severalGroups}});
    if (!copyFaces.empty()) rules.push_back({copyFaces, f.visible >= 1});
}

}  // namespace

ContextMenuKind ContextMenuKindFor(const Objektdaten* object) {
    if (!object) return ContextMenuKind::None;
    if (object->textData) return ContextMenuKind::Text;
    if (object->convex || object->modelled) return ContextMenuKind::Solid;
    if (object->faceCount >= 1) return ContextMenuKind::FacedObject;
    if (object->edgeCount > 1) return IsPointObject(object) ? ContextMenuKind::Point : ContextMenuKind::Polyline;
    if (object->edgeCount == 1) return ContextMenuKind::Segment;
    return ContextMenuKind::None;
}

std::string_view ContextMenuName(ContextMenuKind kind) {
    for (const auto& [k, name] : MenuNames)
        if (k == kind) return name;
    return {};
}

Rules ContextMenuItemRules(ContextMenuKind kind, const Objektdaten* object) {
    const ModelFacts f = Facts();
    Rules rules;
    switch (kind) {
    case ContextMenuKind::Text:
        rules = {{"alleeinblenden2", model().FadedTextObjectExists != 0}, {"Gruppewechseln6", f.severalGroups}};
        break;
    case ContextMenuKind::Solid: {
        AddObjectRules(rules, f, {"PunktInfo2", "StreckeInfo1", "lschen2", "denRestausblenden2", "lschen3",
                                  "alleObjekteeinblenden1", "Gruppewechseln1", "Seitenflchenkopieren1"});
        const bool twoSolids = CountSolidObjects() > 1;
        rules.insert(rules.end(), {{"vereinigen1", twoSolids}, {"Differenzmit1", twoSolids},
                                   {"Durchschnittmit1", twoSolids},
                                   {"zusammenfassenmit2", CountNonPointObjects() > 1}});
        break;
    }
    case ContextMenuKind::FacedObject: {
        AddObjectRules(rules, f, {"PunktInfo3", "StreckenInfo1", "ausblenden5", "denRestausblenden3", "lschen5",
                                  "allObjekteeinblenden1", "Gruppewechseln2", "Seitenfkchenkopieren1"});
        const int32_t faces = object ? object->faceCount : 0;
        rules.insert(rules.end(), {{"zerlegenFlchen3", faces > 1}, {"Klebelaschenhinzuggen1", faces == 1},
                                   {"Klebelaschenlschen3", faces == 1},
                                   {"zusammenfassenalleSchnittelementemit1", CountNonPointObjects() > 1}});
        break;
    }
    case ContextMenuKind::Point:
        rules = {{"ausblenden7", f.visible > 1}, {"allePunkteausblenden1", f.visible > 1},
                 {"lschen7", f.visible > 1}, {"Gruppewechseln3", f.severalGroups}};
        break;
    case ContextMenuKind::Polyline:
        AddObjectRules(rules, f, {"PunktInfo4", "StreckenInfo2", "ausblenden6", "denRestausblenden4", "lschen6",
                                  "alleObjekteeinblenden2", "Gruppewechseln4", ""});
        break;
    case ContextMenuKind::Segment:
        rules = {{"ausblenden4", f.visible > 1}, {"lschen4", f.visible > 1},
                 {"aleObjekteeinblenden1", f.faded}, {"Gruppewechseln5", f.severalGroups}};
        break;
    case ContextMenuKind::None:
        break;
    }
    return rules;
}

ContextMenus::ContextMenus(QWidget* window) : QObject(window) {
    for (const auto& [kind, name] : MenuNames) {
        auto* menu = new QMenu(window);
        menu->setObjectName(Name(name));
        AddMenuEntries(menu, name);
        menus_[kind] = menu;
        for (QAction* action : menu->findChildren<QAction*>()) {
            if (action->objectName().isEmpty()) continue;
            const QString item = action->objectName();
            connect(action, &QAction::triggered, this, [this, item] {
                if (auto found = commands_.find(item); found != commands_.end() && found->second) found->second();
            });
        }
    }
    applyTexts();
}

QMenu* ContextMenus::menu(ContextMenuKind kind) const {
    const auto found = menus_.find(kind);
    return found == menus_.end() ? nullptr : found->second;
}

void ContextMenus::setCommand(const QString& item, std::function<void()> command) {
    commands_[item] = std::move(command);
}

bool ContextMenus::hasCommand(const QString& item) const {
    const auto found = commands_.find(item);
    return found != commands_.end() && found->second;
}

void ContextMenus::applyTexts() {
    for (const auto& [kind, menu] : menus_) ApplyMenuCaptions(menu, prefs().CurrentLanguage, true);
}

void ContextMenus::open(ContextMenuKind kind, const Objektdaten* object, const QPoint& at) {
    QMenu* shown = menu(kind);
    if (!shown) return;
    applyTexts();
    const Rules rules = ContextMenuItemRules(kind, object);
    for (QAction* action : shown->findChildren<QAction*>()) {
        if (action->objectName().isEmpty() || action->menu()) continue;
        bool allowed = true;
        for (const auto& [item, state] : rules)
            if (Name(item) == action->objectName()) allowed = state;
        action->setEnabled(allowed && hasCommand(action->objectName()));
    }
    shown->popup(at);
}

}  // namespace kiv

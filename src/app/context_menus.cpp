/*
 * Decides which pop-up menu fits a clicked object and which of its items may be used, then shows
 * that menu. ContextMenuKindFor picks the kind, ContextMenuItemRules turns the object and the
 * counts of the model into item states, and ContextMenus holds the built menus and the commands.
 * On opening, rules and commands are joined, so an item is enabled only if no rule forbids it and
 * a command has been given.
 */
#include "app/context_menus.h"

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QWidget>
#include <array>
#include <string>

#include "app/command_controls.h"
#include "app/menu_building.h"
#include "core/groups.h"
#include "core/model_counts.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "menus/command_table.h"

namespace kiv {

namespace {

// The constructor builds one menu for each row, so a kind without a row has no menu and open()
// does nothing for it.
constexpr std::array<std::pair<ContextMenuKind, CommandId>, 6> MenuNames = {{
    {ContextMenuKind::Text, PopupTextMenu},
    {ContextMenuKind::Solid, SolidMenu},
    {ContextMenuKind::FacedObject, FacedObjectMenu},
    {ContextMenuKind::Point, PointMenu},
    {ContextMenuKind::Polyline, PolylineMenu},
    {ContextMenuKind::Segment, SegmentMenu},
}};

// The header line is put in upper case first, so "Punkt" and "punkt" match as well. An object
// without a first line is no point object.
bool IsPointObject(const Objektdaten* object) {
    return object->firstLine && UpperCase(object->firstLine->line).find("PUNKT") != std::string::npos;
}

struct ModelFacts {
    int visible = 0;
    bool faded = false;
    bool severalGroups = false;
};

ModelFacts Facts() {
    // With 5 objects of which 2 are hidden, visible is 3 and faded is true; a single group leaves
    // severalGroups false.
    const ModelState& m = model();
    return {m.ObjectCount - m.HiddenObjectCount, m.HiddenObjectCount > 0, groups().names.size() > 1};
}

using Rules = std::vector<std::pair<CommandId, bool>>;

// The items shared by the menus of solids, faced objects and polylines.
void AddObjectRules(Rules& rules, const ModelFacts& f, std::array<CommandId, 8> items) {
    // The order of the array is the contract with the callers: a swapped pair would give an item
    // the rule of its neighbour.
    const auto& [pointInfo, segmentInfo, hide, hideRest, erase, showAll, changeGroup, copyFaces] = items;
    // Hiding and deleting need a second visible object, so that these items cannot empty the
    // drawing.
    rules.insert(rules.end(), {{pointInfo, true}, {segmentInfo, true}, {hide, f.visible > 1},
                               {hideRest, f.visible > 1}, {erase, f.visible > 1}, {showAll, f.faded},
                               {changeGroup, f.severalGroups}});
    // Polylines pass None in the last place, as they have no faces to copy; no rule is added for
    // it then.
    if (copyFaces != CommandId::None) rules.push_back({copyFaces, f.visible >= 1});
}

}  // namespace

// The order of the tests matters, since an object can meet several of them. A closed object with 6
// faces is a Solid because that test comes before the face count, and an object with 3 edges and
// no faces is a Point or a Polyline depending on its header line. Without text, faces, edges or a
// solid flag the result is None.
ContextMenuKind ContextMenuKindFor(const Objektdaten* object) {
    if (!object) return ContextMenuKind::None;
    if (object->textData) return ContextMenuKind::Text;
    if (object->convex || object->modelled) return ContextMenuKind::Solid;
    if (object->faceCount >= 1) return ContextMenuKind::FacedObject;
    if (object->edgeCount > 1) return IsPointObject(object) ? ContextMenuKind::Point : ContextMenuKind::Polyline;
    if (object->edgeCount == 1) return ContextMenuKind::Segment;
    return ContextMenuKind::None;
}

CommandId ContextMenuName(ContextMenuKind kind) {
    for (const auto& [k, name] : MenuNames)
        if (k == kind) return name;
    return CommandId::None;
}

// The state is worked out from the model at the moment of the call, so the result must not be kept
// across a change of the model. The object is read only for its face count; for the other kinds it
// has no influence.
Rules ContextMenuItemRules(ContextMenuKind kind, const Objektdaten* object) {
    const ModelFacts f = Facts();
    Rules rules;
    switch (kind) {
    case ContextMenuKind::Text:
        rules = {{CommandId::TextPopupFadeInAll, model().FadedTextObjectExists != 0},
                 {CommandId::TextPopupChangeLayer, f.severalGroups}};
        break;
    case ContextMenuKind::Solid: {
        AddObjectRules(
            rules, f,
            {CommandId::SolidPopupPointInfo, CommandId::SolidPopupSegmentInfo, CommandId::SolidPopupFadeOut,
             CommandId::SolidPopupFadeOutTheRest, CommandId::SolidPopupDelete, CommandId::SolidPopupFadeInAllObjects,
             CommandId::SolidPopupChangeLayer, CommandId::SolidPopupCopyFaces});
        // A Boolean operation needs a partner, so one solid alone leaves these three items
        // disabled. Combining intersections also accepts partners that are not solids and
        // therefore has its own count.
        const bool twoSolids = CountSolidObjects() > 1;
        rules.insert(rules.end(), {{CommandId::SolidPopupUnionWith, twoSolids},
                                   {CommandId::SolidPopupDifferenceWith, twoSolids},
                                   {CommandId::SolidPopupIntersectionWith, twoSolids},
                                   {CommandId::SolidPopupCombineAllIntersectionsWith, CountNonPointObjects() > 1}});
        break;
    }
    case ContextMenuKind::FacedObject: {
        AddObjectRules(rules, f,
                       {CommandId::FacedObjectPopupPointInfo, CommandId::FacedObjectPopupSegmentInfo,
                        CommandId::FacedObjectPopupFadeOut, CommandId::FacedObjectPopupFadeOutTheRest,
                        CommandId::FacedObjectPopupDelete, CommandId::FacedObjectPopupFadeInAllObjects,
                        CommandId::FacedObjectPopupChangeLayer, CommandId::FacedObjectPopupCopyFaces});
        // A missing object counts as 0 faces, which disables decomposing and both glue tab items.
        // With 1 face only the glue tab items are open, with 2 or more only decomposing.
        const int32_t faces = object ? object->faceCount : 0;
        rules.insert(rules.end(),
                     {{CommandId::FacedObjectPopupDecomposeIntoFaces, faces > 1},
                      {CommandId::FacedObjectPopupAddGlueTabs, faces == 1},
                      {CommandId::FacedObjectPopupDeleteGlueTabs, faces == 1},
                      {CommandId::FacedObjectPopupCombineAllIntersectionsWith, CountNonPointObjects() > 1}});
        break;
    }
    case ContextMenuKind::Point:
        rules = {{CommandId::PointPopupFadeOut, f.visible > 1},
                 {CommandId::PointPopupFadeOutAllPoints, f.visible > 1},
                 {CommandId::PointPopupDelete, f.visible > 1},
                 {CommandId::PointPopupChangeLayer, f.severalGroups}};
        break;
    case ContextMenuKind::Polyline:
        AddObjectRules(
            rules, f,
            {CommandId::PolylinePopupPointInfo, CommandId::PolylinePopupSegmentInfo, CommandId::PolylinePopupFadeOut,
             CommandId::PolylinePopupFadeOutTheRest, CommandId::PolylinePopupDelete,
             CommandId::PolylinePopupFadeInAllObjects, CommandId::PolylinePopupChangeLayer, CommandId::None});
        break;
    case ContextMenuKind::Segment:
        rules = {{CommandId::SegmentPopupFadeOut, f.visible > 1},
                 {CommandId::SegmentPopupDelete, f.visible > 1},
                 {CommandId::SegmentPopupFadeInAllObjects, f.faded},
                 {CommandId::SegmentPopupChangeLayer, f.severalGroups}};
        break;
    case ContextMenuKind::None:
        break;
    }
    return rules;
}

// The menus are built once and kept for the life of the window; later openings change only texts
// and states.
ContextMenus::ContextMenus(QWidget* window) : QObject(window) {
    for (const auto& [kind, name] : MenuNames) {
        auto* menu = new QMenu(window);
        menu->setObjectName(ControlName(name));
        AddMenuEntries(menu, name);
        menus_[kind] = menu;
        // The search is recursive, so the items of submenus are connected too.
        for (QAction* action : menu->findChildren<QAction*>()) {
            if (action->objectName().isEmpty()) continue;
            const CommandId item = CommandOfControl(*action);
            // The command is looked up when the item is triggered, not when it is connected, so
            // setCommand may be called or repeated at any time after construction.
            connect(action, &QAction::triggered, this, [this, item] {
                if (auto found = commands_.find(item); found != commands_.end() && found->second) found->second();
            });
        }
    }
    applyTexts();
}

// Gives nil for None, which open() relies on.
QMenu* ContextMenus::menu(ContextMenuKind kind) const {
    const auto found = menus_.find(kind);
    return found == menus_.end() ? nullptr : found->second;
}

// Replaces an earlier command of the same item; an empty function disables the item at the next
// opening.
void ContextMenus::setCommand(CommandId item, std::function<void()> command) { commands_[item] = std::move(command); }

void ContextMenus::applyTexts() {
    for (const auto& [kind, menu] : menus_) ApplyMenuCaptions(menu, prefs().CurrentLanguage, true);
}

void ContextMenus::open(ContextMenuKind kind, const Objektdaten* object, const QPoint& at) {
    QMenu* shown = menu(kind);
    if (!shown) return;
    // The language may have changed since the last opening.
    applyTexts();
    const Rules rules = ContextMenuItemRules(kind, object);
    for (QAction* action : shown->findChildren<QAction*>()) {
        // Entries without a name carry no command, and an entry that leads to a submenu must stay
        // as it is, or its items could become unreachable.
        if (action->objectName().isEmpty() || action->menu()) continue;
        // An item that no rule mentions is allowed, and then depends on its command alone.
        bool allowed = true;
        const CommandId id = CommandOfControl(*action);
        for (const auto& [item, state] : rules)
            if (item == id) allowed = state;
        const auto command = commands_.find(id);
        action->setEnabled(allowed && command != commands_.end() && command->second);
    }
    // popup() returns at once, so the chosen command runs later from the triggered signal, after
    // the caller has finished.
    shown->popup(at);
}

}  // namespace kiv

#pragma once
// The six pop-up menus of the drawing area, one per kind of object: which menu
// fits an object, which of its items the object and the model allow, and the
// menus themselves, whose items run their command when one is given. An item
// without a command stays disabled.

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <string_view>

#include "commands/command_id.h"
#include <utility>
#include <vector>

#include "core/model_records.h"

class QMenu;
class QPoint;
class QWidget;

namespace kiv {

enum class ContextMenuKind { None, Text, Solid, FacedObject, Point, Polyline, Segment };

// The first kind that fits: a text object, a solid (convex or closed), an
// object with faces, a point object (more than one edge and "PUNKT" in its
// header line), a polyline (more than one edge), a segment (one edge).
ContextMenuKind ContextMenuKindFor(const Objektdaten* object);
// The menu's id; None for None.
CommandId ContextMenuName(ContextMenuKind kind);

// The items whose state the object and the model decide, with that state;
// the other items are open.
std::vector<std::pair<CommandId, bool>> ContextMenuItemRules(ContextMenuKind kind, const Objektdaten* object);

class ContextMenus : public QObject {
    Q_OBJECT
public:
    // The menus are children of the window, named after their controls.
    explicit ContextMenus(QWidget* window);

    QMenu* menu(ContextMenuKind kind) const;
    // The command of an item; it is enabled from the next opening on.
    void setCommand(CommandId item, std::function<void()> command);

    // Texts in the current language, items enabled by their rules and
    // commands, and the menu shown at the screen position without waiting.
    void open(ContextMenuKind kind, const Objektdaten* object, const QPoint& at);

private:
    void applyTexts();

    std::map<ContextMenuKind, QMenu*> menus_;
    std::map<CommandId, std::function<void()>> commands_;
};

}  // namespace kiv

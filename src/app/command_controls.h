#pragma once
// The window's menu items and menus carry the control name of their command
// row: the row's id finds its control, and a control tells its id.

#include <QObject>
#include <QString>
#include <string_view>

#include "menus/command_table.h"

namespace kiv {

inline QString ControlName(CommandId id) {
    const std::string_view name = CommandName(id);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// None for a control that is no row's.
inline CommandId CommandOfControl(const QObject& control) {
    const CommandRow* row = FindCommandByName(control.objectName().toStdString());
    return row ? row->id : CommandId::None;
}

}  // namespace kiv

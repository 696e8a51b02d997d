#pragma once
// The texts a user reads in one window: its title, and each caption, group
// title, list item and hint of the controls that belong to it (not to a window
// inside it), keyed by control and kind of text.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <cxxabi.h>
#include <cstdlib>
#include <map>
#include <string>
#include <typeinfo>
#include <utility>

namespace kiv::test {

// One text of a control: its caption or title, a list item, or its hint.
struct TextPlace {
    const QObject* control;
    std::string property;
    bool operator<(const TextPlace& other) const {
        return std::pair(control, property) < std::pair(other.control, other.property);
    }
};
using WindowTexts = std::map<TextPlace, QString>;

inline std::string ClassName(const QObject& object) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : typeid(object).name();
    std::free(name);
    return result;
}

// The dialog or main window a control belongs to.
inline const QWidget* OwnerWindow(const QObject* object) {
    for (const QObject* at = object->parent(); at; at = at->parent())
        if (qobject_cast<const QDialog*>(at) || qobject_cast<const QMainWindow*>(at)) return static_cast<const QWidget*>(at);
    return nullptr;
}

// An action placed nowhere (a pop-up's own, a dock's toggle) or only by Qt
// itself (the menu bar's overflow button) is never seen with a text.
inline bool Placed(const QAction& action) {
    for (const QObject* place : action.associatedObjects())
        if (!place->objectName().startsWith(QLatin1String("qt_"))) return true;
    return false;
}

inline void AddCaptions(const QObject* control, WindowTexts& texts) {
    if (const auto* action = qobject_cast<const QAction*>(control)) {
        if (!action->isSeparator() && Placed(*action)) texts[{control, "caption"}] = action->text();
        return;
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->pixmap().isNull()) texts[{control, "caption"}] = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        if (button->icon().isNull() || !button->text().isEmpty()) texts[{control, "caption"}] = button->text();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        texts[{control, "caption"}] = group->title();
    } else if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        for (int i = 0; i < combo->count(); ++i) texts[{control, "item " + std::to_string(i)}] = combo->itemText(i);
    } else if (const auto* list = qobject_cast<const QListWidget*>(control)) {
        for (int i = 0; i < list->count(); ++i) texts[{control, "item " + std::to_string(i)}] = list->item(i)->text();
    }
}

inline WindowTexts TextsOf(const QWidget& window) {
    WindowTexts texts;
    texts[{&window, "title"}] = window.windowTitle();
    for (const QObject* child : window.findChildren<QObject*>()) {
        if (OwnerWindow(child) != &window) continue;
        AddCaptions(child, texts);
        if (const auto* widget = qobject_cast<const QWidget*>(child)) texts[{child, "hint"}] = widget->toolTip();
        else if (const auto* action = qobject_cast<const QAction*>(child); action && texts.count({child, "caption"}))
            texts[{child, "hint"}] = action->toolTip() == QString(action->text()).remove(QLatin1Char('&'))
                                         ? QString() : action->toolTip();  // Qt's own hint repeats the caption
    }
    return texts;
}

}  // namespace kiv::test

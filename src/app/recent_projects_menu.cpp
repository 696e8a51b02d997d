/*
 * Keeps a block of actions in the File menu in step with the model's list of recent projects.
 * Inserting first removes the former block, then adds a separator and one action per list entry,
 * and triggering an action hands its file name to the open callback. The actions added are
 * remembered, so that removal touches nothing else in the menu.
 */
#include "app/recent_projects_menu.h"

#include <QAction>
#include <QMenu>
#include <utility>

#include "core/list.h"
#include "core/model_state.h"

namespace kiv {

RecentProjectsMenuItems::RecentProjectsMenuItems(QMenu* fileMenu, OpenProject open)
    : fileMenu_(fileMenu), open_(std::move(open)) {}

// The menu must still exist here if items are left, since they are taken out of it.
RecentProjectsMenuItems::~RecentProjectsMenuItems() { removeItems(); }

void RecentProjectsMenuItems::removeItems() {
    for (QAction* action : std::as_const(actions_)) {
        fileMenu_->removeAction(action);
        // Opening a project from an item renews the items while the item's
        // signal is still being delivered.
        action->deleteLater();
    }
    actions_.clear();
}

void RecentProjectsMenuItems::insertItems() {
    removeItems();
    const ModelState& m = model();
    // An empty list adds no separator either.
    if (!m.RecentProjectsHead) return;
    actions_.append(fileMenu_->addSeparator());
    for (const Texte* entry : Walk(m.RecentProjectsHead, m.RecentProjectsTail)) {
        const QString fileName = QString::fromStdString(entry->line);
        // Qt takes a single "&" in an item's text as the mark of a shortcut letter, so "A&B" is
        // passed as "A&&B".
        QAction* action = fileMenu_->addAction(QString(fileName).replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setData(fileName);
        QObject::connect(action, &QAction::triggered, action,
                         [this, fileName] { if (open_) open_(fileName.toStdString()); });
        actions_.append(action);
    }
}

// Skips the separator; without any items the result is empty.
QList<QAction*> RecentProjectsMenuItems::items() const { return actions_.mid(1); }

}  // namespace kiv

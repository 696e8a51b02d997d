#pragma once
// The recent projects at the end of the File menu: a separator, then one item
// per project of the list. An item keeps its file name as its data, so that a
// name with "&" reads back as it was written.

#include <QList>
#include <functional>
#include <string>

#include "protocol/recent_projects.h"

class QAction;
class QMenu;

namespace kiv {

class RecentProjectsMenuItems : public RecentProjectsMenu {
public:
    using OpenProject = std::function<void(const std::string& fileName)>;
    RecentProjectsMenuItems(QMenu* fileMenu, OpenProject open);
    ~RecentProjectsMenuItems() override;
    RecentProjectsMenuItems(const RecentProjectsMenuItems&) = delete;
    RecentProjectsMenuItems& operator=(const RecentProjectsMenuItems&) = delete;

    void removeItems() override;
    void insertItems() override;

    // The items of the projects, oldest first.
    QList<QAction*> items() const;

private:
    QMenu* fileMenu_;
    OpenProject open_;
    QList<QAction*> actions_;  // the separator first
};

}  // namespace kiv

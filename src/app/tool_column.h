#pragma once
// The tool column "konstr" at the left of the drawing: its openers show the
// flyout icon panels beside it, at most one at a time. Each opener first does
// what opening its top menu does; each icon runs its menu item's command and
// is open exactly when that item is.

#include <QFrame>
#include <map>

#include "menus/panel_table.h"

class QAction;
class QToolButton;

namespace kiv {

class FlyoutPanel;
class MainWindow;

class ToolColumn : public QFrame {
    Q_OBJECT
public:
    explicit ToolColumn(MainWindow& window);

    FlyoutPanel* panel(ToolPanel panel) const;
    // The panel shown; nil when none is.
    FlyoutPanel* openPanel() const;
    QToolButton* opener(std::string_view name) const;

    void hidePanels();
    // The openers' captions and the open panel's texts in the language (0 English, 1 German).
    void applyLanguage(int32_t language);
    // The opener's click.
    void runOpener(const OpenerRow& opener);

    bool constructionIconsShown() const { return constructionIcons_; }
    // The construction icons, cut to three in the basic module.
    void showConstructionIcons(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void addOpener(const OpenerRow& row);
    void addPanel(const FlyoutPanelRow& row);
    void followItem(QToolButton* button, CommandId item);
    void refreshUndoIcons(FlyoutPanel* panel);
    void showPanel(FlyoutPanel* panel, QWidget* beside);
    void runIcon(FlyoutPanel* panel, const PanelIconRow& icon);
    void connectOptions();

    MainWindow& window_;
    std::map<ToolPanel, FlyoutPanel*> panels_;
    std::map<QObject*, const OpenerRow*> openers_;
    bool constructionIcons_ = false;
};

// Every flyout panel of the window closes.
void HideToolPanels(MainWindow& window);
// The tool column speaks the language (0 English, 1 German).
void ApplyToolColumnLanguage(MainWindow& window, int32_t language);
// Adds the tool column at the left of the window's drawing.
ToolColumn* AddToolColumn(MainWindow& window);

}  // namespace kiv

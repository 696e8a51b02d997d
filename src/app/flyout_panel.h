#pragma once
// One flyout icon panel of the tool column: a raised frame beside the column
// with its title and a grid of icons. A click on the title or the background
// closes it; a click on an icon asks for the icon's command.

#include <QFrame>
#include <QString>
#include <functional>
#include <vector>

#include "menus/panel_table.h"

class QLabel;
class QToolButton;

namespace kiv {

class FlyoutPanel : public QFrame {
    Q_OBJECT
public:
    FlyoutPanel(const FlyoutPanelRow& row, QWidget* parent);

    const FlyoutPanelRow& row() const { return row_; }
    QToolButton* iconButton(std::string_view name) const;
    const std::vector<QToolButton*>& iconButtons() const { return buttons_; }

    // Titles, hints and the worded icons in the language (0 English, 1 German).
    void applyLanguage(int32_t language);
    // The basic module keeps only the first two rows of some panels.
    void cutToBasicModule();

signals:
    void iconClicked(const PanelIconRow* icon);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    const FlyoutPanelRow& row_;
    QLabel* title_;
    QLabel* subtitle_ = nullptr;
    std::vector<QToolButton*> buttons_;  // in the order of the panel's icons
    int32_t language_ = -1;
};

}  // namespace kiv

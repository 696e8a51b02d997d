/*
 * Builds the six flyout panels of the view column and turns clicks on their cells into commands of
 * the main window. BuildViewColumnPanels calls one builder per panel; each creates a
 * ViewColumnPanel, fills its grid through addCell and wires cells through OnCell, which hides the
 * panel, issues the command and then calls the shared afterChoice. Most commands go through the
 * window's command runner, while the side views trigger the matching menu action instead. The
 * menus must exist before the panels are built, because the side-view boxes look up their actions
 * only then.
 */
#include "app/view_column_panels.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>
#include <array>

#include "app/command_runner.h"
#include "app/main_window.h"
#include "app/view_column_pictures.h"
#include "commands/command_id.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/option_icons.h"
#include "display/view_commands.h"
#include "i18n/main_window_texts.h"
#include "ui/dialogs/window_text.h"
#include "ui/display/option_icon_images.h"
#include "ui/display/windows_colour.h"

namespace kiv {

namespace {

constexpr int PanelMargin = 4;
constexpr int CellSpacing = 5;  // cells of 36 stand 41 apart
constexpr QSize SwatchSize(20, 20);
constexpr QSize IconCellSize(36, 36);
// The extra 4 matches what addCell takes off a cell for its icon, so the sample is shown at its
// drawn size.
constexpr QSize LineWidthCellSize(LineWidthPictureWidth + 4, LineWidthPictureHeight + 4);
constexpr int SwatchColumns = 3;
constexpr int MixedColourTag = 16;
// Indexed by tag % 3, so the order here fixes the rows of the edge display panel.
constexpr std::array<int32_t, 3> EdgeModes = {WireFrameMode, HiddenDottedMode, HiddenRemovedMode};
// Indexed by the box's tag, which also selects its picture; the two orders must agree.
constexpr std::array<CommandId, 3> SideViewItems = {CommandId::AuxiliaryViewParallelToEdge,
                                                    CommandId::AuxiliaryViewNormalToEdge,
                                                    CommandId::AuxiliaryViewNormalToPlane};

// An unknown name gives an empty title.
QString TitleText(const QString& titleName) {
    const WindowTextRow* row = FindMainWindowText(titleName.toStdString());
    return row ? QString::fromStdString(TextInLanguage(*row, prefs().CurrentLanguage)) : QString();
}

void PaintSwatch(QToolButton* swatch, int32_t windowsColour) {
    MarkWithoutOwnText(*swatch);
    swatch->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid gray; }")
                              .arg(ColourFromWindowsValue(windowsColour).name()));
}

// Tags 0 to 2 are the hidden-line modes, 3 to 5 the same modes as outline icons: tag 4 gives 4 % 3
// = 1, HiddenDottedMode, drawn by DrawOutlineModeIcon.
QIcon EdgeDisplayIcon(int32_t tag) {
    const int32_t mode = EdgeModes[static_cast<size_t>(tag % 3)];
    return IconAtBothRatios([tag, mode](int ratio) {
        return tag > 2 ? DrawOutlineModeIcon(mode, ratio) : DrawHiddenLineModeIcon(mode, ratio);
    });
}

// Every cell hides its panel first, then asks for its command.
void OnCell(QToolButton* cell, ViewColumnPanel* panel, std::function<void()> command, const std::function<void()>& after) {
    // The panel is the connection's context, so the handler goes when the panel does. The
    // callbacks are held by value because they outlive the builder that passed them.
    QObject::connect(cell, &QToolButton::clicked, panel, [panel, command = std::move(command), after] {
        panel->hide();
        command();
        if (after) after();
    });
}

void Run(MainWindow& window, std::function<void()> command) { window.commands().run(std::move(command)); }

ViewColumnPanel* DrawingColourPanel(MainWindow& window, const std::function<void()>& after) {
    auto* panel = new ViewColumnPanel(&window, QStringLiteral("PANZF"), QStringLiteral("Label2"), true);
    // Counted apart from the tag so that the skipped ninth colour leaves no gap: tag 8 is cell 7
    // (row 2, column 1) and tag 10 is cell 8 (row 2, column 2).
    int cell = 0;
    for (int32_t tag = 1; tag <= MixedColourTag; ++tag) {
        if (tag == 9) continue;  // the ninth colour has no swatch
        QToolButton* swatch = panel->addCell(QStringLiteral("AF%1").arg(tag), tag, cell / SwatchColumns,
                                             cell % SwatchColumns, SwatchSize);
        ++cell;
        if (tag == MixedColourTag) {
            swatch->setText(QStringLiteral("RGB"));  // opens the colour mixer
            // As wide as its caption needs, so that no letter is cut at the swatch's edge.
            swatch->setMaximumWidth(QWIDGETSIZE_MAX);
            // addCell fixed minimum and maximum alike; with the maximum lifted, the size hint can
            // widen the button while its height stays at 20.
            swatch->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
            // The mixer cell stands for no entry of ColourValues, so it gets neither a swatch
            // colour nor the OnCell handler.
            continue;
        }
        PaintSwatch(swatch, prefs().ColourValues[static_cast<size_t>(tag - 1)]);
        OnCell(swatch, panel, [&window, tag] { Run(window, [&window, tag] { window.setDrawingColour(tag); }); },
               after);
    }
    return panel;
}

ViewColumnPanel* BackgroundPanel(MainWindow& window, const std::function<void()>& after) {
    auto* panel = new ViewColumnPanel(&window, QStringLiteral("PANHF"), QStringLiteral("Label1"), false);
    // Tags start at 1 while rows and the colour array start at 0, hence tag - 1 in both places.
    for (int32_t tag = 1; tag <= static_cast<int32_t>(BackgroundSwatchColours.size()); ++tag) {
        QToolButton* swatch = panel->addCell(QStringLiteral("BF%1").arg(tag), tag, tag - 1, 0, SwatchSize);
        PaintSwatch(swatch, BackgroundSwatchColours[static_cast<size_t>(tag - 1)]);
        OnCell(swatch, panel, [&window, tag] { Run(window, [&window, tag] { window.setBackgroundColour(tag); }); },
               after);
    }
    return panel;
}

ViewColumnPanel* EdgeDisplayPanel(MainWindow& window, const std::function<void()>& after) {
    auto* panel = new ViewColumnPanel(&window, QStringLiteral("PANMOD"), QStringLiteral("StaticText1"), true);
    for (int32_t tag = 0; tag < 6; ++tag) {
        // Filled column by column: tag 5 lands in row 2, column 1, so each row holds one mode,
        // plain at the left and outline at the right.
        QToolButton* icon = panel->addCell(QStringLiteral("Pdraht%1").arg(tag), tag, tag % 3, tag / 3, IconCellSize);
        icon->setIcon(EdgeDisplayIcon(tag));
        OnCell(icon, panel, [&window, tag] { Run(window, [&window, tag] { window.chooseEdgeDisplay(tag); }); },
               after);
    }
    return panel;
}

ViewColumnPanel* AxesPanel(MainWindow& window, const std::function<void()>& after) {
    auto* panel = new ViewColumnPanel(&window, QStringLiteral("PANKOORD"), QStringLiteral("PANKA"), false);
    for (int32_t tag = 0; tag < 4; ++tag) {
        QToolButton* picture =
            panel->addCell(QStringLiteral("Paeb%1").arg(tag), tag, tag / 2, tag % 2, IconCellSize);
        OnCell(picture, panel, [&window, tag] { Run(window, [&window, tag] { window.showAxes(tag); }); }, after);
    }
    QToolButton* none = panel->addCell(QStringLiteral("Pnix"), 4, 2, 0, IconCellSize);
    OnCell(none, panel, [&window] { Run(window, [&window] { window.hideAxes(); }); }, after);
    // Must follow the cells, since the pictures are assigned by looking the buttons up by name.
    PaintAxesPictures(*panel);
    return panel;
}

// The boxes follow the enabled state of the View menu's side-view items.
ViewColumnPanel* SideViewPanel(MainWindow& window, const std::function<void()>& after) {
    auto* panel = new ViewColumnPanel(&window, QStringLiteral("PANsr"), QStringLiteral("StaticText18"), true);
    // Titled as the menu, in the language the menu shows after every switch.
    if (QMenu* menu = window.menu(CommandId::AuxiliaryViewsMenu)) {
        QLabel* title = panel->findChild<QLabel*>(QStringLiteral("StaticText18"));
        // The ampersand marks the menu's mnemonic and would show as a stray character or underline
        // in the title.
        const auto followMenu = [title, menu] { title->setText(QString(menu->title()).remove(u'&')); };
        followMenu();
        QObject::connect(menu->menuAction(), &QAction::changed, title, followMenu);
    }
    for (int32_t tag = 0; tag < 3; ++tag) {
        QToolButton* box = panel->addCell(QStringLiteral("PSR%1").arg(tag), tag, tag, 0, IconCellSize);
        box->setIcon(IconAtBothRatios([tag](int ratio) { return SideViewPicture(tag, ratio); }));
        QAction* item = window.menuItem(SideViewItems[static_cast<size_t>(tag)]);
        box->setEnabled(item && item->isEnabled());
        // Without a menu item the box stays disabled and has nothing to follow or trigger.
        if (!item) continue;
        QObject::connect(item, &QAction::changed, box, [box, item] { box->setEnabled(item->isEnabled()); });
        OnCell(box, panel, [item] {
            const ModelState& m = model();
            // Triggers only if some object is not hidden: 5 objects with 3 hidden pass, while 5
            // with 5 hidden, or an empty model with 0 and 0, do nothing. The panel still closes
            // and the after callback still runs.
            if (m.ObjectCount != m.HiddenObjectCount && item->isEnabled()) item->trigger();
        }, after);
    }
    return panel;
}

ViewColumnPanel* LineWidthPanel(MainWindow& window, const std::function<void()>& after) {
    auto* panel = new ViewColumnPanel(&window, QStringLiteral("PANls"), QStringLiteral("Panlstext"), true);
    for (int32_t tag = 0; tag < 5; ++tag) {
        // Names count from 1, tags from 0: the cell IMls1 has tag 0 and passes 0 to setLineWidth.
        QToolButton* sample = panel->addCell(QStringLiteral("IMls%1").arg(tag + 1), tag, tag, 0, LineWidthCellSize);
        const float width = prefs().AntialiasPenWidths[static_cast<size_t>(tag)];
        sample->setIcon(IconAtBothRatios([width](int ratio) { return LineWidthPicture(width, ratio); }));
        sample->setIconSize(QSize(LineWidthPictureWidth, LineWidthPictureHeight));
        OnCell(sample, panel, [&window, tag] { Run(window, [&window, tag] { window.setLineWidth(tag); }); }, after);
    }
    return panel;
}

}  // namespace

ViewColumnPanel::ViewColumnPanel(QWidget* window, const QString& name, const QString& titleName, bool bottomAligned)
    : QFrame(window), grid_(new QGridLayout(this)), bottomAligned_(bottomAligned) {
    setObjectName(name);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    grid_->setContentsMargins(PanelMargin, PanelMargin, PanelMargin, PanelMargin);
    grid_->setSpacing(CellSpacing);
    // Keeps the panel at its layout's size hint, so it grows with its cells and title.
    grid_->setSizeConstraint(QLayout::SetFixedSize);
    auto* title = new QLabel(TitleText(titleName), this);
    title->setObjectName(titleName);
    // The title takes row 0, and the span of -1 reaches the last column, including columns that
    // cells add later.
    grid_->addWidget(title, 0, 0, 1, -1);
    // An explicit hide keeps Qt from showing the panel along with its parent window.
    hide();
}

QToolButton* ViewColumnPanel::addCell(const QString& name, int32_t tag, int row, int column, QSize size) {
    auto* cell = new QToolButton(this);
    cell->setObjectName(name);
    // The tag is a dynamic property, readable from the button without knowing its panel.
    cell->setProperty("tag", tag);
    cell->setFixedSize(size);
    cell->setIconSize(size - QSize(4, 4));
    cell->setAutoRaise(true);
    // Callers count rows from 0 below the title, hence row + 1.
    grid_->addWidget(cell, row + 1, column);
    return cell;
}

// Opener and column must lie inside the panel's parent window, because mapTo needs an ancestor.
void ViewColumnPanel::showBeside(const QWidget* opener, const QWidget* column) {
    QWidget* window = parentWidget();
    // The size must be settled first, as both the left edge and the bottom alignment are computed
    // from it.
    adjustSize();
    const QPoint openerTop = opener->mapTo(window, QPoint(0, 0));
    const int left = column->mapTo(window, QPoint(0, 0)).x() - width() - 3;
    // Bottom aligned, an opener at y 500 with height 30 and a panel 200 high give top 330, so both
    // end at 530.
    int top = bottomAligned_ ? openerTop.y() + opener->height() - height() : openerTop.y();
    // In a window 600 high, a panel of 200 wanted at 550 moves up to 400. The outer max comes
    // last, so a panel taller than the window starts at 0 and keeps its title in view.
    top = std::max(0, std::min(top, window->height() - height()));
    move(std::max(0, left), top);
    show();
    raise();
}

void ViewColumnPanel::mousePressEvent(QMouseEvent* event) {
    // Accepting the press stops it from travelling on to the parent window.
    event->accept();
    hide();
    if (afterClosedByClick) afterClosedByClick();
}

void PaintAxesPictures(ViewColumnPanel& panel) {
    // Read once per call, so the pictures keep the old colour until this runs again after a colour
    // change.
    const IconRgb pen = IconColour(ColourOfIndex(prefs().CurrentColourIndex));
    for (int option = 0; option < 5; ++option) {
        auto* picture = panel.findChild<QToolButton*>(option < 4 ? QStringLiteral("Paeb%1").arg(option)
                                                                 : QStringLiteral("Pnix"));
        if (!picture) continue;
        // Option 4 is the "none" box, whose picture index comes from AxesOptionIndex(0) rather
        // than from its tag.
        const int index = option < 4 ? option : AxesOptionIndex(0);
        picture->setIcon(IconAtBothRatios([index, pen](int ratio) {
            int32_t unchanged = 0;
            return DrawAxesOptionIcon(index, true, pen, unchanged, ratio);
        }));
    }
}

// The window owns the panels as their Qt parent; the returned struct only points at them and must
// not be used after the window is gone.
ViewColumnPanels BuildViewColumnPanels(MainWindow& window, const std::function<void()>& afterChoice) {
    ViewColumnPanels panels;
    panels.drawingColour = DrawingColourPanel(window, afterChoice);
    panels.background = BackgroundPanel(window, afterChoice);
    panels.edgeDisplay = EdgeDisplayPanel(window, afterChoice);
    panels.axes = AxesPanel(window, afterChoice);
    panels.sideViews = SideViewPanel(window, afterChoice);
    panels.lineWidths = LineWidthPanel(window, afterChoice);
    return panels;
}

}  // namespace kiv

/*
 * Connects undo, redo, undo all and redraw, and keeps the extended snap's display in step with its
 * preference. The first four pass a check for a run under way, while the snap switches without it.
 * The preference is the one source of the snap's state: toggling changes it, and ShowExtendedSnap
 * then derives tick, hint and picture from it.
 */
#include "app/edit_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPixmap>
#include <array>
#include <utility>

#include "app/command_runner.h"
#include "app/main_window.h"
#include "commands/command_id.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/extended_snap_icon.h"
#include "display/plot_mapping.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "ui/display/icon_painter.h"

namespace kiv {

namespace {

constexpr CommandId ExtendedSnapItem = CommandId::ExtendedSnap;
constexpr const char* ExtendedSnapIcon = "Ierwpf";
constexpr TextPair ActiveHint = {"extended snap, active", "erweiterter Punktfang, aktiv"};
constexpr TextPair InactiveHint = {"extended snap, not active", "erweiterter Punktfang, nicht aktiv"};
constexpr int DefaultIconWidth = 32, DefaultIconHeight = 20;

void Redraw() {
    // With an empty object list the zoom is left as it is, too.
    if (!model().ObjectListHead) return;
    ResetZoom();
    RegenerateScene(nullptr);
}

QString Hint(bool active) {
    const TextPair& pair = active ? ActiveHint : InactiveHint;
    const std::string_view text = pair[prefs().CurrentLanguage == 0 ? 0 : 1];
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPixmap SnapPicture(bool active, QSize size, qreal ratio) {
    // One side below 8 replaces both: 40 by 6 becomes 32 by 20, not 40 by 20.
    if (size.width() < 8 || size.height() < 8) size = {DefaultIconWidth, DefaultIconHeight};
    // Fractional ratios are drawn at double size, so 1.25 gives 2.
    const int devicePixels = ratio > 1 ? 2 : 1;
    return QPixmap::fromImage(RenderIcon(ExtendedSnapIconShape(active, size.width(), size.height()), devicePixels));
}

}  // namespace

void ConnectEditCommands(MainWindow& window) {
    const std::array<std::pair<CommandId, void (*)()>, 4> commands = {{
        {CommandId::Undo, Undo},
        {CommandId::Redo, Redo},
        {CommandId::BackToTheBeginning, UndoAll},
        {CommandId::Redraw, Redraw},
    }};
    for (const auto& [name, command] : commands)
        window.connectCommand(window.menuItem(name), [command] {
            // Tested when the item is triggered, not when it is connected; during a run the
            // command is dropped, not queued.
            if (!RunUnderWay()) command();
        });
    QAction* snap = window.menuItem(ExtendedSnapItem);
    snap->setCheckable(true);
    snap->setEnabled(true);  // no rule: always open
    window.connectCommand(snap, [&window] { ToggleExtendedSnap(window); });
    ShowExtendedSnap(window);
}

void ToggleExtendedSnap(MainWindow& window) {
    uint8_t& on = prefs().ExtendedSnap;
    // Any nonzero value counts as on and becomes 0.
    on = on ? 0 : 1;
    ShowExtendedSnap(window);
}

void ShowExtendedSnap(MainWindow& window) {
    const bool active = prefs().ExtendedSnap != 0;
    // Set from the preference because a checkable action also flips its own tick when triggered.
    window.menuItem(ExtendedSnapItem)->setChecked(active);
    auto* icon = window.findChild<QWidget*>(QString::fromLatin1(ExtendedSnapIcon));
    if (!icon) return;
    icon->setToolTip(Hint(active));
    const QPixmap picture = SnapPicture(active, icon->size(), icon->devicePixelRatioF());
    // A label takes the picture directly, a button as its icon; another kind of widget gets only
    // the hint.
    if (auto* label = qobject_cast<QLabel*>(icon)) label->setPixmap(picture);
    else if (auto* button = qobject_cast<QAbstractButton*>(icon)) button->setIcon(QIcon(picture));
}

}  // namespace kiv

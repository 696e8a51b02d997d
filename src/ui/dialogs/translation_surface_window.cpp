/*
 * Treats OK as a transaction: it notes the protocol lines and the place in the undo history, lets
 * FormDialog write, and checks for an exception or a failed regeneration. On failure both are put
 * back before the window reappears with a message.
 */
#include "ui/dialogs/translation_surface_window.h"

#include <exception>
#include <string>

#include "core/model_state.h"
#include "core/preferences.h"
#include "dialogs/curve_surface_dialogs.h"
#include "dialogs/protocol_text_run.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

const Caption NotBuilt{"Die Schiebfläche ließ sich nicht erzeugen; das Projekt ist wie vor OK.",
                       "The translational surface could not be made; the project is as it was before OK."};

}  // namespace

TranslationSurfaceWindow::TranslationSurfaceWindow(QWidget* parent)
    : FormDialog(TranslationSurfaceDialog(), parent), showAgain([this] { show(); }) {}

bool TranslationSurfaceWindow::writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) {
    const StringList before = CurrentProtocolLines();
    // Both neighbours are noted before writing, as DropSnapshotsSince needs the old position;
    // ahead is null when there is no current snapshot.
    PRhistory* const step = model().CurrentSnapshot;
    PRhistory* const ahead = step ? step->next : nullptr;
    bool failed = false;
    try {
        FormDialog::writeConfirmed(fields, chosen);
        failed = regenerate().LastRunFailed != 0;
    } catch (const std::exception&) {
        failed = true;
    }
    if (!failed) return true;
    // Half-written lines and curves deleted after them would otherwise stay.
    const std::string why = model().ErrorText;
    // The base class may already have closed the window before the failure showed.
    if (isVisible()) closeConfirmed();
    RestoreProtocolLines(before);
    DropSnapshotsSince(step, ahead);  // no step of the history shows the failed state
    // Written back last, so the reason survives the restoring.
    model().ErrorText = why;
    showAgain();
    // Measured after showAgain, so the message lands beside the reopened window.
    const QRect frame = frameGeometry();
    const std::string text = NotBuilt.in(prefs().CurrentLanguage);
    ShowMessageNear(why.empty() ? text : text + "\n" + why, frame.left() + frame.width() + 10, frame.top());
    return true;
}

}  // namespace kiv

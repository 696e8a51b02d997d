/*
 * Exports the drawing as a metafile, either to a chosen file or to the clipboard. Both ways first
 * ask HasPicture, so a drawing without extent ends in a message before any dialog opens or the
 * clipboard is touched. The file export leaves the dialog loop to RunExportDialog and tells it
 * through ExportStep whether to finish or ask again.
 */
#include "app/metafile_export_commands.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "app/drawing_area.h"
#include "app/export_file_dialog.h"
#include "app/main_window.h"
#include "commands/command_id.h"
#include "core/message_catalogue.h"
#include "display/view_drag.h"
#include "export/drawing_metafile.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

constexpr int CentredOnMainWindow = 0;
constexpr int MessageTop = 100;
constexpr int MetafileNotSavedMessage = 3;
// The type under which programs on this desktop exchange enhanced metafiles.
constexpr const char* EnhancedMetafileType = "image/x-emf";

ExportDialog MetafileDialog(bool enhancedMetafiles) {
    // These are pointers to members, not values: the dialog description names which directory
    // settings are meant. Both metafile kinds share the same two.
    const auto folder = &ProjectManagementState::MetafileDirectory;
    const auto gate = &ProjectManagementState::PictureDirectory;
    if (enhancedMetafiles)
        return {{"Export drawing (EMF)", "Zeichnung exportieren (EMF)"},
                {"Metafile(*.emf)", "Metafile(*.emf)"}, "emf", folder, gate};
    return {{"Export drawing (WMF)", "Zeichnung exportieren (WMF)"}, {"Metafile(*.wmf)", "Metafile(*.wmf)"}, "wmf",
            folder, gate};
}

// Refused with a message when the drawing has no extent to scale.
bool HasPicture() {
    MetafileFrame frame;
    // Only the success of the frame computation matters here; the frame itself is dropped.
    if (DrawingMetafileFrame(frame)) return true;
    ShowMessageNear(CurrentText(NoMetafileExtentText), CentredOnMainWindow, MessageTop);
    return false;
}

}  // namespace

bool ExportDrawingMetafile(bool enhancedMetafiles, const SaveFileChooser& choose) {
    if (!HasPicture()) return false;
    // The file holds the kind its name says, so that readers going by the name
    // can open it.
    const MetafileKind kind = enhancedMetafiles ? MetafileKind::Enhanced : MetafileKind::Windows;
    const std::optional<std::string> written =
        RunExportDialog(MetafileDialog(enhancedMetafiles), choose, [kind](const std::string& fileName) {
            std::string cause;
            if (WriteDrawingMetafile(fileName, kind, &cause)) return ExportStep::Done;
            ShowMessageNear(MessageText(MetafileNotSavedMessage) + fileName + "\n" + cause, CentredOnMainWindow,
                            MessageTop);
            // The message with the cause comes first, then the user may choose another name or
            // cancel.
            return ExportStep::AskAgain;
        });
    // Reached after a written file and after a cancelled dialog alike; only the refusal for a
    // missing picture leaves ShadedView as it was.
    drawingInput().ShadedView = 0;
    return written.has_value();
}

bool CopyDrawingMetafileToClipboard(MainWindow& window) {
    if (!HasPicture()) return false;
    // The clipboard gets the enhanced kind whatever the window's EnhancedMetafiles setting says.
    const std::string metafile = DrawingMetafile(MetafileKind::Enhanced);
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(EnhancedMetafileType),
                  QByteArray(metafile.data(), static_cast<qsizetype>(metafile.size())));
    // A deep copy, so later painting in the drawing area cannot alter what was copied.
    data->setImageData(window.drawingArea->drawingImage().copy());
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

void ConnectMetafileExportCommands(MainWindow& window) {
    window.connectCommand(CommandId::ExportMetafile,
                          [&window] { ExportDrawingMetafile(window.EnhancedMetafiles != 0, window.chooseSaveFile); });
    window.connectCommand(CommandId::CopyDrawingToClipboard, [&window] { CopyDrawingMetafileToClipboard(window); });
}

}  // namespace kiv

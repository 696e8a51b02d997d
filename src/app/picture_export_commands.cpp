/*
 * Saves the current drawing bitmap to a file the user names, then redraws the scene unshaded. A
 * menu item copies the bitmap and hands it with its format to ExportDrawingPicture, which runs the
 * export dialog and saves from inside the dialog's step. The outcome leaves that step through a
 * captured flag, which is also the return value.
 */
#include "app/picture_export_commands.h"

#include <QString>
#include <string>

#include "app/drawing_area.h"
#include "app/export_file_dialog.h"
#include "app/main_window.h"
#include "commands/command_id.h"
#include "core/message_catalogue.h"
#include "display/regenerate.h"
#include "display/view_drag.h"
#include "platform/message_window.h"
#include "ui/display/picture_files.h"

namespace kiv {

namespace {

constexpr int CentredOnMainWindow = 0;
constexpr int MessageTop = 100;
constexpr int PictureNotSavedMessage = 2;

// The formats share one folder and one gate member and differ in title, filter and extension. PNG
// is returned after the switch, so each path yields a dialog.
ExportDialog PictureDialog(PictureKind kind) {
    const auto folder = &ProjectManagementState::PictureDirectory;
    const auto gate = &ProjectManagementState::DxfDirectory;
    switch (kind) {
    case PictureKind::Bitmap:
        return {{"Export drawing (BMP)", "Zeichnung exportieren (BMP)"},
                {"Bitmap(*.bmp)", "Bitmap(*.bmp)"}, "bmp", folder, gate};
    case PictureKind::Jpeg:
        return {{"Export drawing (JPG)", "Zeichnung exportieren (JPG)"}, {"jpg(*.jpg)", "jpg(*.jpg)"}, "jpg",
                folder, gate};
    case PictureKind::Png:
        break;
    }
    return {{"Export drawing (PNG)", "Zeichnung exportieren (PNG)"}, {"png(*.png)", "png(*.png)"}, "png", folder,
            gate};
}

void ExportPictureItem(MainWindow& window, PictureKind kind) {
    // A copy: the redraw after the export replaces the bitmap.
    const QImage drawing = window.drawingArea->drawingImage().copy();
    ExportDrawingPicture(kind, drawing, window.chooseSaveFile);
}

}  // namespace

bool ExportDrawingPicture(PictureKind kind, const QImage& drawing, const SaveFileChooser& choose) {
    bool written = false;
    RunExportDialog(PictureDialog(kind), choose, [&](const std::string& fileName) {
        std::string cause;
        // The kind has shaped only the dialog; the writer gets just the image and the name.
        written = SaveDrawingPicture(drawing, QString::fromStdString(fileName), &cause);
        if (!written)
            ShowMessageNear(MessageText(PictureNotSavedMessage) + "\n" + fileName + "\n" + cause, CentredOnMainWindow,
                            MessageTop);
        return ExportStep::Done;
    });
    // Reached after a failed write too. The flag has to be cleared before the redraw for the scene
    // to come out unshaded.
    drawingInput().ShadedView = 0;
    RegenerateScene(nullptr);
    return written;
}

void ConnectPictureExportCommands(MainWindow& window) {
    window.connectCommand(CommandId::ExportBitmap, [&window] { ExportPictureItem(window, PictureKind::Bitmap); });
    window.connectCommand(CommandId::ExportJpeg, [&window] { ExportPictureItem(window, PictureKind::Jpeg); });
    window.connectCommand(CommandId::ExportPng, [&window] { ExportPictureItem(window, PictureKind::Png); });
}

}  // namespace kiv

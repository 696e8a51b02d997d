#pragma once
// The export menu's pictures of the drawing: the drawing bitmap as it stands
// saved as BMP, JPEG (quality 90) or PNG under a name chosen in the save dialog.

#include <QImage>

#include "app/project_save_as.h"

namespace kiv {

class MainWindow;

enum class PictureKind { Bitmap, Jpeg, Png };

// True when the file was written. A failed write says so and leaves the file
// that was there; either way the drawing is made again unshaded.
bool ExportDrawingPicture(PictureKind kind, const QImage& drawing, const SaveFileChooser& choose);

void ConnectPictureExportCommands(MainWindow& window);

}  // namespace kiv

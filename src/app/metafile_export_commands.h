#pragma once
// The export menu's metafiles of the drawing: a file chosen in the save dialog,
// or the clipboard. A drawing without extent gives no picture and says so.

#include <string>

#include "app/project_save_as.h"
#include "core/status_texts.h"

namespace kiv {

class MainWindow;

inline constexpr TextPair NoMetafileExtentText = {"The drawing has no extent:\nthere is no picture to export.",
                                                  "Die Zeichnung hat keine Ausdehnung:\nes gibt kein Bild zu exportieren."};

// True when the file was written: an enhanced metafile ".emf", or a Windows
// metafile ".wmf" when enhanced metafiles are off. A file that cannot be
// written is named in a message and the dialog comes again.
bool ExportDrawingMetafile(bool enhancedMetafiles, const SaveFileChooser& choose);

// The enhanced metafile, and the drawing bitmap for programs that take no
// metafile, put on the clipboard. False when there is no picture.
bool CopyDrawingMetafileToClipboard(MainWindow& window);

void ConnectMetafileExportCommands(MainWindow& window);

}  // namespace kiv

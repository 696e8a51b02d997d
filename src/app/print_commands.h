#pragma once
// The File menu's printer set-up and print of the drawing, as a page or as a
// picture, and the protocol menu's print of the protocol text.

#include <vector>
#include <string>

namespace kiv {

class MainWindow;
class PrinterDevice;

// The main window's printer, made on first use.
PrinterDevice& PrinterOf(MainWindow& window);
void RunPrinterSetupCommand(MainWindow& window);
void PrintDrawingCommand(MainWindow& window);
// The drawing as it stands on screen, after the printer set-up.
void PrintDrawingAsPictureCommand(MainWindow& window);
void PrintProtocolCommand(MainWindow& window);
// The protocol's lines from the first to the last.
std::vector<std::string> ProtocolLines();

void ConnectPrintCommands(MainWindow& window);

}  // namespace kiv

/*
 * Runs the printer set-up and three print commands on one printer device, a direct child of the
 * main window. The print commands stop with a message when the window has no printer. The two
 * print windows then ask for the set-up only when their setUp() returns false, while the picture
 * print asks every time. ConnectPrintCommands fills in the printer chooser that they pass on.
 */
#include "app/print_commands.h"

#include "app/drawing_area.h"
#include "app/main_window.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/model_state.h"
#include "display/regenerate.h"
#include "platform/message_window.h"
#include "platform/wait_cursor.h"
#include "ui/export/drawing_print_window.h"
#include "ui/export/print_jobs.h"
#include "ui/export/printer_device.h"
#include "ui/export/printer_setup.h"
#include "ui/export/protocol_print_window.h"

namespace kiv {

namespace {

constexpr int NoPrinterMessage = 90;
constexpr int PictureNotPrintedMessage = 6;
constexpr int MessageTop = 100;

// The window is made on first use with the main window as parent, which therefore deletes it;
// later calls find the same one again by its type among the direct children.
template <class Window> Window& WindowOf(MainWindow& window) {
    if (auto* made = window.findChild<Window*>(QString(), Qt::FindDirectChildrenOnly)) return *made;
    return *new Window(&window, PrinterOf(window), window.choosePrinter);
}

void CentreOn(QWidget& dialog, const MainWindow& window) {
    // The size must be settled first, because the offset comes from it: a 400 by 300 dialog has
    // its centre at (199, 149), so a main window centred at (499, 399) puts it at (300, 250).
    dialog.adjustSize();
    dialog.move(window.geometry().center() - dialog.rect().center());
}

bool PrinterMissing(const MainWindow& window) {
    if (!window.NoPrinter) return false;
    ShowNumberedMessageNear(NoPrinterMessage, 0, MessageTop);
    return true;
}

}  // namespace

PrinterDevice& PrinterOf(MainWindow& window) {
    if (auto* made = window.findChild<PrinterDevice*>(QString(), Qt::FindDirectChildrenOnly)) return *made;
    return *new PrinterDevice(&window);
}

void RunPrinterSetupCommand(MainWindow& window) { RunPrinterSetup(PrinterOf(window), window.choosePrinter); }

void PrintDrawingCommand(MainWindow& window) {
    if (PrinterMissing(window)) return;
    DrawingPrintWindow& dialog = WindowOf<DrawingPrintWindow>(window);
    // The set-up runs only when setUp() returns false, and a set-up that fails too ends the
    // command before the dialog shows.
    if (!dialog.setUp() && !RunPrinterSetup(PrinterOf(window), window.choosePrinter)) return;
    CentreOn(dialog, window);
    dialog.exec();
    RegenerateScene(nullptr);
}

void PrintDrawingAsPictureCommand(MainWindow& window) {
    if (PrinterMissing(window) || !RunPrinterSetup(PrinterOf(window), window.choosePrinter)) return;
    SetWaitCursor(HourglassCursor);
    // A deep copy, so that the job keeps the pixels of this moment whatever the drawing area does
    // with its image later.
    const QImage picture = window.drawingArea->drawingImage().copy();
    if (!PrintPictureJob(PrinterOf(window).printer(), picture, window.windowTitle()))
        ShowNumberedMessageNear(PictureNotPrintedMessage, 0, MessageTop);
    SetWaitCursor(ArrowCursor);
}

std::vector<std::string> ProtocolLines() {
    std::vector<std::string> lines;
    for (const Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(line->line);
    return lines;
}

void PrintProtocolCommand(MainWindow& window) {
    if (PrinterMissing(window)) return;
    ProtocolPrintWindow& dialog = WindowOf<ProtocolPrintWindow>(window);
    if (!dialog.setUp() && !RunPrinterSetup(PrinterOf(window), window.choosePrinter)) return;
    dialog.showPrinter();
    CentreOn(dialog, window);
    const std::optional<TextPrintChoice> choice = dialog.ask();
    if (!choice) return;
    // The lines are gathered after the answer, so a cancelled dialog costs no copy of the
    // protocol.
    PrintTextLines(PrinterOf(window), ProtocolLines(), *choice, window.windowTitle());
}

void ConnectPrintCommands(MainWindow& window) {
    // A chooser that was set before stays in use.
    if (!window.choosePrinter)
        window.choosePrinter = [&window](QPrinter& printer) { return ChoosePrinterInDialog(&window, printer); };
    window.connectCommand(CommandId::PrinterSetup, [&window] { RunPrinterSetupCommand(window); });
    window.connectCommand(CommandId::PrintDrawing, [&window] { PrintDrawingCommand(window); });
    window.connectCommand(CommandId::PrintAsPicture, [&window] { PrintDrawingAsPictureCommand(window); });
    window.connectCommand(CommandId::PrintProtocol, [&window] { PrintProtocolCommand(window); });
}

}  // namespace kiv

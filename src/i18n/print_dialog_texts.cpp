/*
 * Serves the texts of two print windows from one constant table, searched from the top for an
 * exact match of window and control name. The same control name can carry different texts in the
 * two windows: Button3 closes one and cancels the other.
 */
#include "i18n/print_dialog_texts.h"

#include <array>

namespace kiv {

namespace {

struct PrintTextRow {
    std::string_view window;
    std::string_view control;
    std::string_view english;
    std::string_view german;
};

// Short names keep the table readable; the full window names differ by a single letter and are
// easily confused.
constexpr std::string_view Z = DrawingPrintWindowName;
constexpr std::string_view P = ProtocolPrintWindowName;

// The count must be changed along with the rows. Too many rows do not compile, but too few leave
// blank rows at the end without any complaint. A window's caption is filed under the window's own
// name, so an empty control name finds nothing. Caption0 to Caption5 run from right to left, first
// below and then above; since rows are found by key, a row may be moved, but its number has to
// stay with its text.
constexpr std::array<PrintTextRow, 46> Rows = {{
    {Z, Z, "Print ...", "Drucken ..."},
    {Z, "Label1", "Printer:", "Drucker:"},
    {Z, "Label4", "Paper:", "Papier:"},
    {Z, "Button1", "Printer &setup", "&Druckereinrichtung"},
    {Z, "Button4", "Pre&view", "&Vorschau"},
    {Z, "Button3", "&close", "&schließen"},
    {Z, "Button2", "&Print", "&Drucken"},
    {Z, "UDlabel", "&Copies", "&Kopien"},
    {Z, "LDV", "print preview", "Druckvorschau"},
    {Z, "Label9", "&DRAWING UNIT", "&ZEICHENEINHEIT"},
    {Z, "GroupBox1", "SC&ALE", "M&ASSTAB"},
    {Z, "CanpOff", "&adjust", "an&passen"},
    {Z, "CanpOn", "&adjusted", "ange&passt"},
    {Z, "Label10", "&Scale:", "&Maßstab:"},
    {Z, "GroupBox2", "&OFFSET", "&OFFSET"},
    {Z, "Cmm", "&cm ruler", "&cm-Skala"},
    {Z, "Label11", "&CAPTION", "&BESCHRIFTUNG"},
    {Z, "Label12", "Printer &FONTS", "Drucker &FONTS"},
    {Z, "Caption0", "below right", "unten rechts"},
    {Z, "Caption1", "below center", "unten mitte"},
    {Z, "Caption2", "below left", "unten links"},
    {Z, "Caption3", "above right", "oben rechts"},
    {Z, "Caption4", "above center", "oben mitte"},
    {Z, "Caption5", "above left", "oben links"},
    {Z, "PrinterError", "Printer error.", "Fehler am Drucker."},
    {Z, "EmptyDrawing", "Nothing to print: the drawing is empty.", "Nichts zu drucken: die Zeichnung ist leer."},
    {Z, "NoPrintArea", "The printer reports no printable area.", "Der Drucker meldet keinen bedruckbaren Bereich."},
    {P, P, "Print protocol ...", "Protokoll drucken ..."},
    {P, "Label1", "Printer:", "Drucker:"},
    {P, "Label2", "Font &name:", "Schrift&font:"},
    {P, "Label3", "Font &height:", "Schrift&höhe:"},
    {P, "Label4", "Paper:", "Papier:"},
    {P, "Label5", "1/10 mm", "1/10 mm"},
    {P, "Button1", "Printer &setup", "Drucker&einrichtung"},
    {P, "Button2", "&Print", "&Drucken"},
    {P, "Button3", "&cancel", "&abbrechen"},
    {P, "PrinterError", "Printer error\n", "Fehler am Drucker\n"},
    {Z, "ox", "x", "x"},
    {Z, "oy", "y", "y"},
    {Z, "mm", "mm", "mm"},
    {Z, "Ratio", ":", ":"},
    {Z, "unit0", "mm", "mm"},
    {Z, "unit1", "cm", "cm"},
    {Z, "unit2", "dm", "dm"},
    {Z, "unit3", "m", "m"},
    {Z, "PdfPrinter", "PDF file", "PDF-Datei"},
}};

}  // namespace

// Any language other than 0 gives German. The text comes back exactly as stored, so the protocol
// window's PrinterError ends in a line break while the drawing window's ends in a full stop.
std::string PrintDialogText(std::string_view window, std::string_view control, int32_t language) {
    for (const PrintTextRow& row : Rows)
        if (row.window == window && row.control == control)
            return std::string(language == 0 ? row.english : row.german);
    return {};
}

}  // namespace kiv

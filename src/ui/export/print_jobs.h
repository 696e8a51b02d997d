#pragma once
// Print jobs on the printer: one page of the drawing, the drawing as a
// picture, or text lines on as many pages as they need. Each job is one document; a failing job is
// aborted and false returned.

#include <QString>
#include <string>
#include <vector>

#include "ui/export/page_painter.h"

class QImage;
class QPrinter;

namespace kiv {

bool PrintDrawingJob(QPrinter& printer, const PrintedPage& page, const QString& title);
// The picture as large as the printable area allows, at its top-left corner.
bool PrintPictureJob(QPrinter& printer, const QImage& picture, const QString& title);

struct TextPrint {
    std::vector<std::string> lines;
    std::string fontName;
    int32_t height = 35;      // 0.1 mm
    int32_t printHeight = 0;  // mm
    Extended pixelsPerMm = 0;
};
bool PrintTextJob(QPrinter& printer, const TextPrint& text, const QString& title);

}  // namespace kiv

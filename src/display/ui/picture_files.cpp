/*
 * Saves a bitmap through QSaveFile; the variant without a format only derives it from the
 * extension and hands over.
 */
#include "display/ui/picture_files.h"

#include <QFileInfo>
#include <QSaveFile>

namespace kiv {

namespace {
constexpr int JpegQuality = 90;
}

bool SaveDrawingPicture(const QImage& drawing, const QString& path) {
    // Lower case makes "PNG" and "png" equal; an unknown extension leaves format null and nothing
    // is written.
    const QString extension = QFileInfo(path).suffix().toLower();
    const char* format = nullptr;
    if (extension == "bmp") format = "BMP";
    else if (extension == "jpg" || extension == "jpeg") format = "JPG";
    else if (extension == "png") format = "PNG";
    return format && SaveDrawingPictureAs(drawing, path, format);
}

bool SaveDrawingPictureAs(const QImage& drawing, const QString& path, const char* format) {
    if (drawing.isNull()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // Only "JPG" starts with J; -1 leaves the other formats at Qt's default quality.
    if (!drawing.save(&file, format, format[0] == 'J' ? JpegQuality : -1)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace kiv

/*
 * Encodes a drawing in memory and hands the finished bytes to the safe file write. The extension
 * picks the format first, unless the caller names it.
 */
#include "ui/display/picture_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "core/safe_file_write.h"

namespace kiv {

namespace {

constexpr int JpegQuality = 90;

bool Refuse(std::string* cause, const QString& why) {
    if (cause) *cause = why.toStdString();
    return false;
}

}  // namespace

bool SaveDrawingPicture(const QImage& drawing, const QString& path, std::string* cause) {
    // The part after the last dot counts, in lower case: "plan.v2.JPG" gives "jpg" and becomes a
    // JPEG, while "plan" gives an empty extension and is refused.
    const QString extension = QFileInfo(path).suffix().toLower();
    const char* format = nullptr;
    if (extension == "bmp") format = "BMP";
    else if (extension == "jpg" || extension == "jpeg") format = "JPG";
    else if (extension == "png") format = "PNG";
    if (!format) return Refuse(cause, QStringLiteral("no picture format for .") + extension);
    return SaveDrawingPictureAs(drawing, path, format, cause);
}

bool SaveDrawingPictureAs(const QImage& drawing, const QString& path, const char* format, std::string* cause) {
    if (drawing.isNull()) return Refuse(cause, QStringLiteral("the drawing is empty"));
    // Encoded whole before the disk is touched: a writer that fails halfway leaves no file behind.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The quality goes to JPEG, told from the other formats by its first letter; -1 leaves the
    // encoder's default. format must not be null.
    if (!drawing.save(&buffer, format, format[0] == 'J' ? JpegQuality : -1))
        return Refuse(cause, QStringLiteral("the picture could not be encoded"));
    buffer.close();
    return WriteFileSafely(QFile::encodeName(path).toStdString(), bytes.toStdString(), cause);
}

}  // namespace kiv

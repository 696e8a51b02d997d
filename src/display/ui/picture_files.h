#pragma once
// The drawing's bitmap saved as a picture file.

#include <QImage>
#include <QString>

namespace kiv {

// BMP, JPEG (quality 90) or PNG by the file's extension, written to a
// temporary file and renamed over the target. False, with the target as it
// was, for another extension or a failed write.
bool SaveDrawingPicture(const QImage& drawing, const QString& path);
// The same in the format "BMP", "JPG" or "PNG", whatever the extension.
bool SaveDrawingPictureAs(const QImage& drawing, const QString& path, const char* format);

}  // namespace kiv

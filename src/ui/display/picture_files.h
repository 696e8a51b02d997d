#pragma once
// The drawing's bitmap saved as a picture file.

#include <QImage>
#include <QString>
#include <string>

namespace kiv {

// BMP, JPEG (quality 90) or PNG by the file's extension, encoded in memory and
// saved by the safe write of every file. False, with the target as it was, for
// another extension, a failed encoding or a failed write; cause (when given)
// then says why.
bool SaveDrawingPicture(const QImage& drawing, const QString& path, std::string* cause = nullptr);
// The same in the format "BMP", "JPG" or "PNG", whatever the extension.
bool SaveDrawingPictureAs(const QImage& drawing, const QString& path, const char* format,
                          std::string* cause = nullptr);

}  // namespace kiv

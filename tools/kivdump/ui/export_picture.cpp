// --export bmp|jpg|png OUT: the drawing of the chosen view (--view, --mode) as
// the drawing area draws it, on a picture of 1024 x 768 pixels at 96 dpi.

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <memory>

#include "../export_formats.h"
#include "core/model_state.h"
#include "display/plot_mapping.h"
#include "display/regenerate.h"
#include "ui/display/drawing_surface.h"
#include "ui/display/picture_files.h"
#include "ui/display/qt_display_services.h"

namespace kiv::dump {

namespace {

constexpr int PictureWidth = 1024;
constexpr int PictureHeight = 768;
// An inch is 0.0254 m, so this is 96 / 0.0254 = 3779.53; QImage takes whole dots per metre, and
// the rounding below makes it 3780.
constexpr double PictureDotsPerMetre = 96 / 0.0254;

// Drawing surface held in memory alone: the drawing lands in image_, and showing it or laying a
// pick overlay over it does nothing.
class PictureSurface : public DrawingSurface {
public:
    QImage& drawingImage() override { return image_; }
    void clearDrawingImage(const QColor& colour) override {
        // The first clear allocates the image and later ones only refill it; before that,
        // drawingImage() hands out a null image.
        if (image_.isNull()) {
            image_ = QImage(PictureWidth, PictureHeight, QImage::Format_RGB32);
            image_.setDotsPerMeterX(static_cast<int>(std::lround(PictureDotsPerMetre)));
            image_.setDotsPerMeterY(static_cast<int>(std::lround(PictureDotsPerMetre)));
        }
        image_.fill(colour);
    }
    void showDrawing() override {}
    void setOverlay(const PickOverlay&) override {}

private:
    QImage image_;
};

// Text is drawn only under a GUI application; without a display it draws off screen.
std::unique_ptr<QGuiApplication> GuiApplication() {
    // A null result means that an application already exists; it stays with its owner, and the
    // caller has nothing to destroy.
    if (QCoreApplication::instance()) return nullptr;
    // Must precede the constructor below, which picks the platform plugin; a platform already
    // named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, so they are static to outlive it.
    static int argc = 1;
    static char name[] = "kivdump";
    static char* argv[] = {name, nullptr};
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    // The application took the user's locale; kivdump prints as before it.
    std::setlocale(LC_ALL, "C");
    return application;
}

// The application is declared first so that it is destroyed last, after the services and the
// surface with its image.
bool WritePicture(const std::string& path, const char* format) {
    const std::unique_ptr<QGuiApplication> application = GuiApplication();
    PictureSurface surface;
    QtDisplayServices services(surface);
    setDisplayServices(&services);
    InitPlotWindow(PictureWidth, PictureHeight);
    model().ErrorCode = 0;
    model().ErrorText.clear();
    RegenerateScene(nullptr);
    // The services are a local object, so the global pointer is reset here, ahead of every return;
    // the picture itself stays in the surface for saving.
    setDisplayServices(nullptr);
    if (!model().DisplayListHead) {
        std::fprintf(stderr, "kivdump: the drawing is empty; %s not written\n", path.c_str());
        return false;
    }
    std::string cause;
    if (SaveDrawingPictureAs(surface.drawingImage(), QString::fromStdString(path), format, &cause)) return true;
    std::fprintf(stderr, "kivdump: cannot write %s: %s\n", path.c_str(), cause.c_str());
    return false;
}

}  // namespace

bool WriteBmpExport(const std::string& path, HeadlessUi&) { return WritePicture(path, "BMP"); }

bool WriteJpgExport(const std::string& path, HeadlessUi&) { return WritePicture(path, "JPG"); }

bool WritePngExport(const std::string& path, HeadlessUi&) { return WritePicture(path, "PNG"); }

}  // namespace kiv::dump

#pragma once
// A scene drawn by the regenerate driver on a drawing area offscreen, as the
// window draws it, shaded on request.

#include <QImage>
#include <cstdlib>
#include <string>

#include "app/drawing_area.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "display/shading.h"
#include "display/view_state.h"
#include "protocol/project_file_reader.h"
#include "protocol/project_files.h"
#include "protocol/project_management.h"
#include "scene_fixture.h"
#include "ui/display/qt_display_services.h"

namespace kiv::test {

inline constexpr int AreaWidth = 640, AreaHeight = 480;

class ShadedAreaTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        area.resize(AreaWidth, AreaHeight);
        setDisplayServices(&services);
        prefs().DrawingColour = 0;
        prefs().CurrentLineWidth = 1;
    }
    void TearDown() override {
        setDisplayServices(nullptr);
        ClearFillPoints();
        regenerate().ShadingRequested = 0;
        SceneTest::TearDown();
    }

    // Opens the project and draws it without hidden lines.
    static void OpenProject(const std::string& path) {
        ResetProjectFileState();
        ResetProjectManagement();
        view().HiddenLineMode = 3;
        ASSERT_TRUE(LoadProjectFile(path)) << model().ErrorText;
        model().ReinterpretPending = 1;
        RegenerateScene(model().ProtocolHead);
        ASSERT_EQ(model().ErrorCode, 0) << model().ErrorText;
    }

    QImage Drawn(bool shaded) {
        ClearFillPoints();
        regenerate().ShadingRequested = shaded ? 1 : 0;
        RegenerateScene(nullptr);
        regenerate().ShadingRequested = 0;
        return area.drawingImage().convertToFormat(QImage::Format_RGB32);
    }

    // For a look at the pictures: KIV_SHADING_PICTURES names a folder.
    static void Save(const QImage& image, const std::string& name) {
        if (const char* folder = std::getenv("KIV_SHADING_PICTURES"))
            image.save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
    }

    DrawingArea area;
    QtDisplayServices services{area};
};

}  // namespace kiv::test

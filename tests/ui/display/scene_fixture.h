#pragma once
// A model test that builds the drawing of a small protocol as the regenerate
// driver does, and renders it offscreen.

#include <QImage>
#include <string>
#include <vector>

#include "app/qt_test_environment.h"
#include "core/model_state.h"
#include "display/regenerate.h"
#include "display/view_state.h"
#include "platform/headless_ui.h"
#include "protocol/protocol_append.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"

namespace kiv::test {

inline const std::vector<std::string> RedCube = {"EW rot,1,Projekt"};

class SceneTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        setUi(&ui);
    }
    void TearDown() override {
        setUi(nullptr);
        ModelTest::TearDown();
    }

    // Runs the lines and builds and fits the display list; the display itself
    // stays silent.
    void BuildScene(const std::vector<std::string>& lines, int32_t hiddenLineMode) {
        view().HiddenLineMode = hiddenLineMode;
        Texte* first = AppendProtocolLines(lines);
        model().ReinterpretPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        ASSERT_EQ(model().ErrorCode, 0) << model().ErrorText;
        ASSERT_NE(model().DisplayListHead, nullptr);
    }

    static QImage BlankImage(int width, int height, QRgb background) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(background);
        return image;
    }

    HeadlessUi ui;
};

// Pixels of the two pictures whose colours differ by more than the tolerance
// in some channel.
inline int DifferingPixels(const QImage& a, const QImage& b, int tolerance) {
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++count;
        }
    return count;
}

}  // namespace kiv::test

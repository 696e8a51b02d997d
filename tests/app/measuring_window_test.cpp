// Measuring in the main window: the segment item picks two corners of the
// cube, the message window shows the segment beside the click while the
// command picks on, and its length goes to the clipboard by the right button;
// a click where two edges cross in the drawing takes one of them whole.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/info_window.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "commands/info_values.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "display/view_pixels.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

class MeasuringWindowTest : public test::PickWindowTest {
protected:
    void Answer(std::vector<std::function<void()>> steps, size_t from = 0) {
        if (from >= steps.size()) return;
        WhileWaiting([this, steps, from] {
            steps[from]();
            Answer(steps, from + 1);
        });
    }
    std::function<void()> ClickAt(const Vector3& p) {
        return [this, p] { Click(test::PixelOfPoint(p), Qt::LeftButton); };
    }
};

TEST_F(MeasuringWindowTest, ASegmentBetweenTwoCornersIsShownAndItsLengthCopied) {
    prefs().CurrentLanguage = 0;
    const std::vector<Vector3> corners = test::ClearCubeCorners();
    ASSERT_GE(corners.size(), 2u);
    const Vector3 a = corners[0], b = corners[1];
    std::string shown, copied;
    bool stillPicking = false;
    InfoWindow& info = *qtUi->infoWindow();
    Answer({ClickAt(a), ClickAt(b), [&] {
                shown = info.messageLabel->text().toStdString();
                stillPicking = info.isVisible();
                QTest::mouseClick(&info, Qt::RightButton, {}, info.messageLabel->geometry().center());
                const QList<QRadioButton*> choices = info.copyChoices->findChildren<QRadioButton*>();
                if (choices.size() == 7) choices[0]->click();
                copied = QGuiApplication::clipboard()->text().toStdString();
                KeyUp(Qt::Key_Escape);
            }});
    window->updateMenuState();
    ASSERT_TRUE(window->menuItem(CommandId::MeasureSegment)->isEnabled());
    window->menuItem(CommandId::MeasureSegment)->trigger();
    test::ProcessEventsFor(60);
    const Extended length = PointDistance(a, b);
    EXPECT_TRUE(stillPicking);
    EXPECT_EQ(shown.rfind("WKS:\nP1(", 0), 0u) << shown;
    EXPECT_NE(shown.find("\n l = " + FormatNumber(5, length) + "\n"), std::string::npos) << shown;
    EXPECT_EQ(copied, FormatNumber(NumberDecimals, length));
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(pick().PickActive, 0);
}

// The first two edges of the cube whose images cross well inside both, and
// the pixel of the crossing.
struct Crossing {
    const EdgeNode* first = nullptr;
    const EdgeNode* second = nullptr;
    QPoint at;
};

Crossing FirstCrossing(const Objektdaten* cube) {
    for (const EdgeNode* e : Walk(cube->firstEdge, cube->lastEdge))
        for (const EdgeNode* f = e->next; f && f != cube->lastEdge->next; f = f->next) {
            Extended s = 0, t = 0;
            Vector2 crossing;
            int32_t parallel = 1;
            Line2LineIntersection(e->startPoint->projected, e->endPoint->projected, f->startPoint->projected,
                                  f->endPoint->projected, s, t, crossing, parallel);
            if (parallel != 0 || s < 0.2L || s > 0.8L || t < 0.2L || t > 0.8L) continue;
            int32_t x = 0, y = 0;
            ImagePointToPixel(crossing, x, y);
            return {e, f, {x, y}};
        }
    return {};
}

// The segment information does not snap to the crossing of two edges (and
// then ask for a second point): the click takes an edge with both its ends.
TEST_F(MeasuringWindowTest, SegmentInfoPicksASegment) {
    const Crossing crossing = FirstCrossing(model().ObjectListHead);
    ASSERT_NE(crossing.first, nullptr);
    uint8_t kind = InfoNone;
    const EdgeNode* taken = nullptr;
    Answer({[&] { Click(crossing.at, Qt::LeftButton); }, [&] {
                kind = InfoValueKind();
                taken = pick().PickedEdge;
                KeyUp(Qt::Key_Escape);
            }});
    window->updateMenuState();
    window->menuItem(CommandId::MeasureSegment)->trigger();
    test::ProcessEventsFor(60);
    EXPECT_EQ(kind, InfoSegment) << "shown after the one click";
    EXPECT_TRUE(taken == crossing.first || taken == crossing.second);
    EXPECT_EQ(pick().SnapToEdges, 0);
}

}  // namespace
}  // namespace kiv

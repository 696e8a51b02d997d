// The marks a pick draws over the drawing go with what they belong to: a
// segment picked for a dialog is not drawn again by later picks once the
// dialog is closed, and the highlight of an object whose information is shown
// goes when the message window is closed.

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "app/command_controls.h"
#include "app/corner_edge_commands.h"
#include "app/cube_corners.h"
#include "app/drawing_area.h"
#include "app/info_window.h"
#include "app/pick_window_fixture.h"
#include "app/transform_dialog_commands.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "display/layout_views.h"
#include "display/regenerate.h"
#include "display/view_pixels.h"
#include "platform/message_window.h"
#include "protocol/protocol_append.h"
#include "core/preferences.h"
#include "support/boolean_cases.h"
#include "ui/dialogs/corner_edge_window.h"
#include "ui/dialogs/transform_dialog.h"

namespace kiv {
namespace {

class PickMarksWindowTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        window->updateMenuState();
        corners = test::ClearCubeCorners();
        ASSERT_GE(corners.size(), 2u);
        test::ProcessEventsFor(20);
        clean = Drawing();
    }
    bool Clear(const Vector3& p) const {
        for (const Vector3& c : corners)
            if (VecLength(c - p) < 1e-9L) return true;
        return false;
    }
    QImage Drawing() const { return window->drawingArea->drawingImage().copy(); }
    // The number of pixels that differ from the drawing as it was at the start.
    int ChangedPixels(const QImage& image) const {
        if (image.size() != clean.size()) return -1;
        int changed = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) changed += image.pixel(x, y) != clean.pixel(x, y) ? 1 : 0;
        return changed;
    }
    // The menu's next measurement asks for its point anew, and its pick shows
    // nothing of what came before.
    void ExpectNothingMarkedInTheNextPick() {
        int whilePicking = -1;
        WhenPickWaits([&] {
            whilePicking = ChangedPixels(Drawing());
            KeyUp(Qt::Key_Escape);
        });
        window->updateMenuState();
        ASSERT_TRUE(window->menuItem(CommandId::MeasurePoint)->isEnabled());
        window->menuItem(CommandId::MeasurePoint)->trigger();
        test::ProcessEventsFor(100);
        EXPECT_EQ(whilePicking, 0);
        EXPECT_EQ(ChangedPixels(Drawing()), 0);
    }
    // An edge between two corners that a click takes.
    const EdgeNode* ClearEdge() const {
        for (const EdgeNode* e : Walk(model().ObjectListHead->firstEdge, model().ObjectListHead->lastEdge))
            if (Clear(e->startPoint->position) && Clear(e->endPoint->position)) return e;
        return nullptr;
    }
    // A clear corner of a face of the cube at the segment, not on the segment.
    std::optional<Vector3> CornerOfAFaceAt(const Vector3& a, const Vector3& b) const {
        for (const Vector3& corner : corners) {
            bool onAFace = false;
            for (Extended Vector3::*axis : {&Vector3::x, &Vector3::y, &Vector3::z})
                onAFace |= std::fabs(corner.*axis - a.*axis) < 1e-9L && std::fabs(corner.*axis - b.*axis) < 1e-9L;
            if (onAFace && VecLength(corner - a) > 1e-9L && VecLength(corner - b) > 1e-9L) return corner;
        }
        return std::nullopt;
    }
    void ClickTwoCorners() {
        WhileWaiting([this] {
            Click(test::PixelOfPoint(corners[0]), Qt::LeftButton);
            WhileWaiting([this] { Click(test::PixelOfPoint(corners[1]), Qt::LeftButton); });
        });
    }
    std::vector<Vector3> corners;
    QImage clean;
};

TEST_F(PickMarksWindowTest, ASegmentPickedForADialogGoesWithTheDialog) {
    window->menuItem(CommandId::Translate)->trigger();
    test::ProcessEventsFor(20);
    TransformDialog* dialog = TransformDialogOfItem(*window, CommandId::Translate);
    ASSERT_TRUE(dialog && dialog->isVisible());
    ClickTwoCorners();
    dialog->pickLabel()->click();
    test::ProcessEventsFor(40);
    EXPECT_GT(ChangedPixels(Drawing()), 0) << "the picked segment is shown while the dialog is open";
    dialog->reject();
    test::ProcessEventsFor(40);
    EXPECT_EQ(ChangedPixels(Drawing()), 0);
    ExpectNothingMarkedInTheNextPick();
}

// The chamfer's distance field takes a length picked in the drawing; the
// dialog cancelled takes its mark away, also from the next pick.
TEST_F(PickMarksWindowTest, CancelledChamferLeavesNoMarks) {
    const EdgeNode* edge = ClearEdge();
    ASSERT_NE(edge, nullptr);
    window->menuItem(CommandId::ChamferEdge)->trigger();
    test::ProcessEventsFor(20);
    CornerEdgeWindow* dialog = CornerEdgeWindowOf(*window);
    ASSERT_TRUE(dialog && dialog->isVisible());
    auto* distance = dialog->findChild<QLineEdit*>(QStringLiteral("ab1"));
    const QString before = distance->text();
    const Vector3 middle = 0.5L * (edge->startPoint->position + edge->endPoint->position);
    WhenPickWaits([&] { Click(test::PixelOfPoint(middle), Qt::LeftButton); });
    QTest::mouseDClick(distance, Qt::LeftButton);
    test::ProcessEventsFor(60);
    ASSERT_NE(distance->text(), before) << "the picked length is appended";
    EXPECT_GT(ChangedPixels(Drawing()), 0) << "the picked edge is marked while the dialog is open";
    dialog->findChild<QPushButton*>(QStringLiteral("Babbr"))->click();
    test::ProcessEventsFor(40);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(ChangedPixels(Drawing()), 0);

    ExpectNothingMarkedInTheNextPick();
}

// The views in which pixels changed from the clean drawing all along the
// segment's image (the highlight may be dashed); views seeing it end-on are left out.
int ViewsMarkedAlong(const QImage& image, const QImage& clean, const Vector3& a, const Vector3& b) {
    const auto changedNear = [&](QPoint at) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint p = at + QPoint(dx, dy);
                if (image.valid(p) && image.pixel(p) != clean.pixel(p)) return true;
            }
        return false;
    };
    int views = 0;
    for (const ViewImages& shown : ImagesInAllViews({a, b})) {
        int32_t ax = 0, ay = 0, bx = 0, by = 0;
        ImagePointToPixel(shown.images[0], ax, ay);
        ImagePointToPixel(shown.images[1], bx, by);
        const int steps = std::max(std::abs(bx - ax), std::abs(by - ay));
        if (steps < 12) continue;
        // Each quarter of the line, its ends left out, has changed pixels at a fourth of its samples at least.
        bool marked = true;
        for (int quarter = 0; quarter < 4; ++quarter) {
            int changed = 0, samples = 0;
            for (int k = 3 + quarter * (steps - 6) / 4; k < 3 + (quarter + 1) * (steps - 6) / 4; ++k, ++samples) {
                const double t = static_cast<double>(k) / steps;
                changed += changedNear(QPoint(static_cast<int>(std::lround(ax + t * (bx - ax))),
                                              static_cast<int>(std::lround(ay + t * (by - ay)))))
                               ? 1
                               : 0;
            }
            marked = marked && 4 * changed >= samples;
        }
        if (marked) ++views;
    }
    return views;
}

// The pixel of a space point in a view of the layout, or in the single view.
QPoint PixelInView(const Vector3& p, int32_t kind) {
    int32_t x = 0, y = 0;
    for (const ViewImages& shown : ImagesInAllViews({p}))
        if (shown.kind == kind) ImagePointToPixel(shown.images[0], x, y);
    return {x, y};
}

// The edges of the first object drawn where the edge is drawn in the view, the edge among them.
std::vector<const EdgeNode*> EdgesSeenAs(const EdgeNode& edge, int32_t kind) {
    const QPoint a = PixelInView(edge.startPoint->position, kind), b = PixelInView(edge.endPoint->position, kind);
    std::vector<const EdgeNode*> same;
    for (const EdgeNode* e : Walk(model().ObjectListHead->firstEdge, model().ObjectListHead->lastEdge)) {
        const QPoint p = PixelInView(e->startPoint->position, kind), q = PixelInView(e->endPoint->position, kind);
        if (((p - a).manhattanLength() <= 1 && (q - b).manhattanLength() <= 1) ||
            ((p - b).manhattanLength() <= 1 && (q - a).manhattanLength() <= 1))
            same.push_back(e);
    }
    return same;
}

// The edge of the first object whose image in the view is longest.
const EdgeNode* LongestEdgeIn(int32_t kind) {
    const auto length = [kind](const EdgeNode* e) {
        return (PixelInView(e->startPoint->position, kind) - PixelInView(e->endPoint->position, kind))
            .manhattanLength();
    };
    const EdgeNode* longest = nullptr;
    for (const EdgeNode* e : Walk(model().ObjectListHead->firstEdge, model().ObjectListHead->lastEdge))
        if (!longest || length(e) > length(longest)) longest = e;
    return longest;
}

// A chamfer of two distances asks for the face of the first distance; while
// it asks, the picked edge is marked in every view, and the mark goes with the
// command, cancelled or done.
TEST_F(PickMarksWindowTest, TheChamferEdgeIsMarkedWhileTheFaceIsAsked) {
    struct Case {
        const char* name;
        std::optional<CommandId> layout;
        bool byFace;  // else Esc
        int views;    // in which the edge is seen as a line
    };
    const Case cases[] = {
        {"one view, Esc", std::nullopt, false, 1},
        {"one view, the face given", std::nullopt, true, 1},
        {"plan, front and side, Esc", CommandId::TopFrontAndSideView, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int faces = test::CountsOf(*model().ObjectListTail).faces;
        if (c.layout) {
            window->updateMenuState();
            window->menuItem(*c.layout)->trigger();
            test::ProcessEventsFor(30);
            clean = Drawing();
        }
        // The edge clicked, and in which view: in a layout the longest in the
        // front view, where an edge behind it may have the same image.
        const int32_t clickedView = c.layout ? FrontView : SingleView;
        const EdgeNode* edge = c.layout ? LongestEdgeIn(clickedView) : ClearEdge();
        ASSERT_NE(edge, nullptr);
        const Vector3 a = edge->startPoint->position, b = edge->endPoint->position;
        const std::vector<const EdgeNode*> sameImage = EdgesSeenAs(*edge, clickedView);
        const std::optional<Vector3> faceCorner = CornerOfAFaceAt(a, b);
        ASSERT_TRUE(faceCorner || !c.byFace);

        window->updateMenuState();
        window->menuItem(CommandId::ChamferEdge)->trigger();
        test::ProcessEventsFor(20);
        CornerEdgeWindow* dialog = CornerEdgeWindowOf(*window);
        ASSERT_TRUE(dialog && dialog->isVisible());
        dialog->findChild<QLineEdit*>(QStringLiteral("ab1"))->setText(QStringLiteral("0.1"));
        dialog->findChild<QLineEdit*>(QStringLiteral("ab2"))->setText(QStringLiteral("0.3"));
        int marked = -1;
        bool faceAsked = false;
        WhenPickWaits([&] {
            Click(PixelInView(0.5L * (a + b), clickedView), Qt::LeftButton);
            WhenPickWaits([&] {
                // The status line asks for the face of the first distance.
                faceAsked = GetStatusText().find(FormatNumberDefault(0.1) + ")") != std::string::npos;
                const QImage shown = Drawing();
                for (const EdgeNode* e : sameImage)
                    marked = std::max(marked, ViewsMarkedAlong(shown, clean, e->startPoint->position,
                                                               e->endPoint->position));
                if (c.byFace) Click(test::PixelOfPoint(*faceCorner), Qt::LeftButton);
                else KeyUp(Qt::Key_Escape);
            });
        });
        dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
        test::ProcessEventsFor(100);
        EXPECT_TRUE(faceAsked) << GetStatusText();
        EXPECT_EQ(marked, c.views);
        if (c.byFace) {
            ASSERT_EQ(test::CountsOf(*model().ObjectListTail).faces, faces + 1) << model().ErrorText;
            // The chamfered cube as a redraw of its own shows it.
            const QImage after = Drawing();
            RegenerateScene(nullptr);
            test::ProcessEventsFor(20);
            EXPECT_TRUE(Drawing() == after);
        } else {
            EXPECT_EQ(test::CountsOf(*model().ObjectListTail).faces, faces);
            EXPECT_EQ(ChangedPixels(Drawing()), 0);
        }
        dialog->close();
        test::ProcessEventsFor(30);
        if (!c.byFace) {
            EXPECT_EQ(ChangedPixels(Drawing()), 0);
        }
        clean = Drawing();
    }
}

// The pop-up's items for the corner or the edge right-clicked: their marks (the
// highlight, the red crosses) show beside the information and go with it.
TEST_F(PickMarksWindowTest, TheMarksOfTheInformationShownGoWithTheMessageWindow) {
    const EdgeNode* edge = ClearEdge();
    ASSERT_NE(edge, nullptr);
    const Vector3 middle = 0.5L * (edge->startPoint->position + edge->endPoint->position);
    struct Case {
        Vector3 at;
        CommandId item;
        bool closeBox;  // else Esc
    };
    const Case cases[] = {
        {corners[0], CommandId::SolidPopupObjectInfo, true},
        {corners[0], CommandId::SolidPopupPointInfo, true},
        {middle, CommandId::SolidPopupSegmentInfo, true},
        {corners[0], CommandId::SolidPopupObjectInfo, false},
    };
    InfoWindow& info = *qtUi->infoWindow();
    for (const Case& c : cases) {
        const int n = static_cast<int>(&c - cases);
        const QPoint at = test::PixelOfPoint(c.at);
        Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        test::ProcessEventsFor(10);
        auto* menu = window->findChild<QMenu*>(ControlName(CommandId::SolidPopup));
        ASSERT_TRUE(menu && menu->isVisible()) << n;
        QAction* item = menu->findChild<QAction*>(ControlName(c.item));
        ASSERT_TRUE(item && item->isEnabled()) << n;
        item->trigger();
        menu->hide();
        test::ProcessEventsFor(60);
        ASSERT_TRUE(info.isVisible()) << n;
        EXPECT_GT(ChangedPixels(Drawing()), 0) << n << ": marked beside its information";
        if (c.closeBox) info.close();
        else QTest::keyClick(&info, Qt::Key_Escape);
        test::ProcessEventsFor(60);
        EXPECT_EQ(ChangedPixels(Drawing()), 0) << n;
    }
}

// The menu's object information with two objects: each object shown is
// highlighted, and closing the message while the next object is awaited takes
// the highlight away.
TEST_F(PickMarksWindowTest, TheHighlightOfTheObjectShownGoesWhenItsMessageIsClosed) {
    Texte* first = test::AppendProtocolLines({"EW blau,1,Projekt", "  T(4,4,0)"});
    model().ReinterpretPending = 1;
    protocolComposition().NewObjectFirstLine = first;
    RegenerateScene(first);
    ASSERT_EQ(model().ObjectCount, 2);
    test::ProcessEventsFor(20);
    clean = Drawing();
    InfoWindow& info = *qtUi->infoWindow();
    int shown = -1, closed = -1;
    bool stillPicking = false;
    WhenPickWaits([&] {
        Click(test::PixelOfPoint(corners[0]), Qt::LeftButton);
        QTimer::singleShot(20, window.get(), [&] {
            WhenPickWaits([&] {
                shown = info.isVisible() ? ChangedPixels(Drawing()) : -1;
                info.close();
                closed = ChangedPixels(Drawing());
                stillPicking = window->pickSessions().waiting();
                KeyUp(Qt::Key_Escape);
            });
        });
    });
    window->updateMenuState();
    window->menuItem(CommandId::ShowObjectInformation)->trigger();
    test::ProcessEventsFor(200);
    EXPECT_GT(shown, 0) << "the object is highlighted beside its information";
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(stillPicking);
    EXPECT_EQ(ChangedPixels(Drawing()), 0);
}

}  // namespace
}  // namespace kiv

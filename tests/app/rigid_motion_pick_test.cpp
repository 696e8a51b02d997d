// The motion dialog hands its OK over to the picks in the drawing: one pair
// translates, three pairs move rigidly, points that allow no motion are
// refused with their message, and Esc changes nothing.

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/info_window.h"
#include "app/pick_window_fixture.h"
#include "app/transform_dialog_commands.h"
#include "commands/command_id.h"
#include "core/message_catalogue.h"
#include "core/vectors.h"
#include "ui/dialogs/transform_dialog.h"

namespace kiv {
namespace {

std::vector<Vector3> CubePoints() {
    // Takes the first object of the list only. The points come in list order, so index i means the
    // same point before and after a motion as long as the list keeps its order.
    std::vector<Vector3> points;
    for (const PointNode* p = model().ObjectListHead->firstPoint; p; p = p->next) points.push_back(p->position);
    return points;
}

Extended Distance(const Vector3& a, const Vector3& b) { return VecLength(a - b); }

// The determinant of the three edges from a, which is six times the signed volume of the
// tetrahedron: the origin and the three unit points give 1, not 1/6. The sign turns round when the
// figure is mirrored, which distances cannot show.
Extended Volume(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    const Vector3 u = b - a, v = c - a, w = d - a;
    return u.x * (v.y * w.z - v.z * w.y) - u.y * (v.x * w.z - v.z * w.x) + u.z * (v.x * w.y - v.y * w.x);
}

// Opens the motion dialog from its menu item with the first choice of the object group set and one
// object counted, so that each test starts just before OK. The protocol length is noted last, so
// later differences come from the motion alone.
class RigidMotionPickTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        corners = test::ClearCubeCorners();
        // The tests use corners 0 to 2 without asking again; a failed assertion here keeps the
        // test body from running.
        ASSERT_GE(corners.size(), 3u);
        window->updateMenuState();
        window->menuItem(CommandId::MoveAndAlign)->trigger();
        test::ProcessEventsFor(20);
        dialog = TransformDialogOfItem(*window, CommandId::MoveAndAlign);
        ASSERT_TRUE(dialog && dialog->isVisible());
        dialog->findChild<QGroupBox*>(QStringLiteral("RGOBJ"))->findChildren<QRadioButton*>().at(0)->click();
        test::ProcessEventsFor(20);
        ASSERT_EQ(dialog->countLabel()->text(), QStringLiteral("1"));
        linesBefore = ProtocolLineCount();
    }
    // Each step answers one wait, in order: the picks, then a modal message.
    void Answer(std::vector<std::function<void()>> steps, size_t from = 0) {
        if (from >= steps.size()) return;
        // The steps and the index are copied, because this call has returned before the wait
        // begins. Each step arms its successor only after it has acted, so two clicks and an Enter
        // answer three successive waits.
        WhileWaiting([this, steps, from] {
            steps[from]();
            Answer(steps, from + 1);
        });
    }
    std::function<void()> ClickAt(const Vector3& p) {
        // The pixel is worked out when the click is made, not when the list of steps is built.
        return [this, p] { Click(test::PixelOfPoint(p), Qt::LeftButton); };
    }
    std::function<void()> Key(int key) {
        return [this, key] { KeyUp(key); };
    }
    // Keeps the text for the test to compare after the picks are over, then hides the window,
    // which ends the modal wait.
    std::function<void()> ReadMessage() {
        return [this] {
            message = qtUi->infoWindow()->messageLabel->text().toStdString();
            HideMessageWindow();
        };
    }
    void ConfirmAndPick(std::vector<std::function<void()>> steps) {
        // Armed before confirm, because the picks it starts would otherwise wait with nobody to
        // answer.
        Answer(std::move(steps));
        dialog->confirm();
        test::ProcessEventsFor(40);
        EXPECT_FALSE(dialog->isVisible());
    }
    static std::vector<std::string> ProtocolLines() {
        std::vector<std::string> lines;
        for (const Texte* t = model().ProtocolHead; t; t = t->next) lines.push_back(t->line);
        return lines;
    }
    static int ProtocolLineCount() { return static_cast<int>(ProtocolLines().size()); }

    TransformDialog* dialog = nullptr;
    std::vector<Vector3> corners;
    int linesBefore = 0;
    std::string message;
};

TEST_F(RigidMotionPickTest, EnterAfterTheFirstPairTranslates) {
    const Vector3 p = corners[0], q = corners[1];
    const std::vector<Vector3> before = CubePoints();
    ConfirmAndPick({ClickAt(p), ClickAt(q), Key(Qt::Key_Return)});
    ASSERT_EQ(ProtocolLineCount(), linesBefore + 1);
    // rfind with start 0 can match only at the beginning, so this asks whether the line starts
    // with "  T(".
    EXPECT_EQ(model().ProtocolTail->line.rfind("  T(", 0), 0u) << model().ProtocolTail->line;
    const std::vector<Vector3> after = CubePoints();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(Distance(after[i], before[i] + (q - p)), 0, 1e-9) << i;
}

// Three corners and three others at the same mutual distances: the corners
// picked first land on those picked after them, and the cube stays rigid.
TEST_F(RigidMotionPickTest, ThreePairsCarryTheCornersOntoTheirImages) {
    const std::vector<Vector3> before = CubePoints();
    const auto same = [](Extended a, Extended b) { return std::fabs(a - b) < 1e-9; };
    std::vector<Vector3> source, image;
    const size_t n = corners.size();
    // Tries ordered triples P and Q of the clear corners until one fits; source is filled on the
    // first hit, which ends all six loops. With seven corners that is at most 7^6 = 117649 tries.
    for (size_t a = 0; a < n && source.empty(); ++a)
        for (size_t b = 0; b < n && source.empty(); ++b)
            for (size_t c = 0; c < n && source.empty(); ++c)
                for (size_t d = 0; d < n && source.empty(); ++d)
                    for (size_t e = 0; e < n && source.empty(); ++e)
                        for (size_t f = 0; f < n && source.empty(); ++f) {
                            const Vector3 P[3] = {corners[a], corners[b], corners[c]};
                            const Vector3 Q[3] = {corners[d], corners[e], corners[f]};
                            // The three sources must differ and the first must move. The images
                            // need no such test, since equal side lengths keep them apart as well.
                            if (a == b || b == c || a == c || a == d) continue;
                            // Three equal sides make the triangles congruent, so a rigid motion
                            // between them exists. The last condition wants the first edge to
                            // change direction; otherwise a plain shift might do and no turn would
                            // be recorded.
                            if (same(Distance(Q[0], Q[1]), Distance(P[0], P[1])) &&
                                same(Distance(Q[1], Q[2]), Distance(P[1], P[2])) &&
                                same(Distance(Q[0], Q[2]), Distance(P[0], P[2])) &&
                                !same(Distance(Q[1] - Q[0], P[1] - P[0]), 0))  // it turns
                                source = {P[0], P[1], P[2]}, image = {Q[0], Q[1], Q[2]};
                        }
    ASSERT_FALSE(source.empty()) << "no congruent pair of clear corner triples";

    // No Enter follows: the third pair completes the picks by itself.
    ConfirmAndPick({ClickAt(source[0]), ClickAt(image[0]), ClickAt(source[1]), ClickAt(image[1]),
                    ClickAt(source[2]), ClickAt(image[2])});
    // The motion is recorded as two lines, the turn first and the shift after it.
    ASSERT_EQ(ProtocolLineCount(), linesBefore + 2);
    const std::vector<std::string> lines = ProtocolLines();
    EXPECT_EQ(lines[lines.size() - 2].rfind("  DG(", 0), 0u) << lines[lines.size() - 2];
    EXPECT_EQ(lines.back().rfind("  T(", 0), 0u) << lines.back();

    const std::vector<Vector3> after = CubePoints();
    ASSERT_EQ(after.size(), before.size());
    // Corners and object points are in different lists, so each source is looked up by position.
    // The indices follow the order of source, which lets at[k] be compared with image[k].
    std::vector<size_t> at;
    for (const Vector3& s : source)
        for (size_t i = 0; i < before.size(); ++i)
            if (Distance(before[i], s) < 1e-9) at.push_back(i);
    ASSERT_EQ(at.size(), 3u);
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(Distance(after[at[k]], image[k]), 0, 1e-6) << k;
    // Distances and handedness kept: every other corner is where the motion takes it.
    for (size_t i = 0; i < before.size(); ++i) {
        for (size_t j = 0; j < before.size(); ++j)
            EXPECT_NEAR(Distance(after[i], after[j]), Distance(before[i], before[j]), 1e-6);
        // Equal distances would also hold for a mirrored cube, but the volume would then change
        // sign, say from 1 to -1.
        EXPECT_NEAR(Volume(after[at[0]], after[at[1]], after[at[2]], after[i]),
                    Volume(before[at[0]], before[at[1]], before[at[2]], before[i]), 1e-6);
    }
}

TEST_F(RigidMotionPickTest, PointsThatAllowNoMotionAreRefusedAndEscChangesNothing) {
    const Vector3 a = corners[0], b = corners[1], c = corners[2];
    struct Case {
        const char* what;
        std::vector<Vector3> picks;  // P1, Q1, ... ; two mean Enter after them
        int message;                 // 0: Esc after the picks
    };
    // In the second case the sources are a, b, a and the images b, c, c; in the third the sources
    // a, b, c are sound but the images are b, c, b. A repeated point leaves no triangle to fix the
    // motion. The last case stops in the middle of the second pair.
    const Case cases[] = {
        {"no shift", {a, a}, 175},
        {"sources on a line", {a, b, b, c, a, c}, 176},
        {"images on a line", {a, b, b, c, c, b}, 177},
        {"esc", {a, b, c}, 0},
    };
    const std::vector<Vector3> before = CubePoints();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The first case uses the dialog opened by SetUp; each confirm hides it, so the later ones
        // open it again.
        if (!dialog->isVisible()) {
            window->menuItem(CommandId::MoveAndAlign)->trigger();
            test::ProcessEventsFor(20);
        }
        std::vector<std::function<void()>> steps;
        for (const Vector3& p : k.picks) steps.push_back(ClickAt(p));
        if (k.picks.size() == 2) steps.push_back(Key(Qt::Key_Return));
        steps.push_back(k.message ? ReadMessage() : Key(Qt::Key_Escape));
        // Without this, a case that showed no message could pass on the text of the one before.
        message.clear();
        ConfirmAndPick(steps);
        if (k.message) {
            EXPECT_EQ(message, MessageText(k.message));
        }
        // A refused or cancelled motion must leave neither a protocol line nor a moved point.
        EXPECT_EQ(ProtocolLineCount(), linesBefore);
        const std::vector<Vector3> after = CubePoints();
        for (size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(Distance(after[i], before[i]), 0, 1e-12);
    }
}

}  // namespace
}  // namespace kiv

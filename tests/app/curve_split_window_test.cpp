// The split-along-a-curve item in the main window: it opens the dialog with
// no guide curve taken, Esc at the guide pick keeps it so, OK without a guide
// keeps the window open and the model unchanged, and with the cube and the
// guide picked OK splits the cube.

#include "app/curve_split_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "commands/object_information.h"
#include "core/list.h"
#include "core/preferences.h"
#include "platform/pick_state.h"
#include "ui/dialogs/curve_split_window.h"

namespace kiv {
namespace {

std::vector<std::string> ProtocolTexts() {
    std::vector<std::string> texts;
    for (Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) texts.push_back(line->line);
    return texts;
}

template <class Widget> Widget* Child(QWidget* dialog, const char* name) {
    return dialog->findChild<Widget*>(QString::fromLatin1(name));
}

class CurveSplitWindowTest : public test::PickWindowTest {
protected:
    // The fixture's unit cube and a 12-gon of radius 0.3 above it.
    CurveSplitWindow* Open() {
        prefs().CurrentLanguage = 0;
        Texte* first = test::AppendProtocolLines({"POLY12 blau,1,Projekt", "  S(0.3,0.3,0.3)", "  T(0.5,0.5,2)"});
        model().ReinterpretPending = 1;
        RegenerateScene(first);
        EXPECT_EQ(model().ObjectCount, 2);
        window->updateMenuState();
        QAction* item = window->menuItem(CommandId::CutAlongCurve);
        EXPECT_TRUE(item && item->isEnabled());
        if (item) item->trigger();
        test::ProcessEventsFor(20);
        return CurveSplitWindowOf(*window);
    }
    // A click on the point's pixel once the next wait has begun.
    void ClickWhenWaiting(const Vector3& point) {
        WhileWaiting([this, point] { Click(test::PixelOfPoint(point), Qt::LeftButton); });
    }
};

TEST_F(CurveSplitWindowTest, TheItemOpensTheDialogAndNothingIsSplitWithoutAGuide) {
    CurveSplitWindow* dialog = Open();
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle().toStdString(), "cutting, along a curve");
    EXPECT_EQ(Child<QLabel>(dialog, "Lm")->text().toStdString(), "0 !");
    EXPECT_FALSE(Child<QCheckBox>(dialog, "CHbei")->isVisible());
    EXPECT_FALSE(Child<QPushButton>(dialog, "TLSV")->isVisible());
    Child<QRadioButton>(dialog, "modell4")->click();
    EXPECT_TRUE(Child<QPushButton>(dialog, "TLSV")->isVisible());

    const std::vector<std::string> before = ProtocolTexts();
    bool waited = false;
    WhileWaiting([&] {
        waited = pick().PickActive != 0;
        KeyUp(Qt::Key_Escape);
    });
    Child<QPushButton>(dialog, "LP1")->click();
    test::ProcessEventsFor(60);
    EXPECT_TRUE(waited);
    EXPECT_EQ(dialog->guide(), nullptr);
    EXPECT_EQ(Child<QLabel>(dialog, "Lm")->text().toStdString(), "0 !");

    Child<QPushButton>(dialog, "BOK")->click();
    test::ProcessEventsFor(20);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(model().ObjectCount, 2);
    Child<QPushButton>(dialog, "Babbr")->click();
    test::ProcessEventsFor(20);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(CurveSplitWindowTest, OkSplitsThePickedCubeAlongThePickedGuide) {
    CurveSplitWindow* dialog = Open();
    ASSERT_TRUE(dialog && dialog->isVisible());
    const Vector3 corner = test::ClearCubeCorners().at(0);
    const Vector3 guidePoint = model().ObjectListTail->firstPoint->position;
    ClickWhenWaiting(corner);
    Child<QRadioButton>(dialog, "RGOBJ1")->click();
    test::ProcessEventsFor(60);
    EXPECT_EQ(Child<QLabel>(dialog, "Ln")->text().toStdString(), "1");
    ClickWhenWaiting(guidePoint);
    Child<QPushButton>(dialog, "LP1")->click();
    test::ProcessEventsFor(60);
    ASSERT_EQ(dialog->guide(), model().ObjectListTail);
    EXPECT_TRUE(Child<QCheckBox>(dialog, "CHbei")->isChecked());
    Child<QRadioButton>(dialog, "modell2")->click();
    Child<QPushButton>(dialog, "BOK")->click();
    test::ProcessEventsFor(200);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(model().ObjectCount, 3) << model().ErrorText;  // the guide kept
    // The 12-gon's area 6·0.3²·sin 30° is the core's volume.
    std::vector<double> volumes;
    for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail))
        if (o->faceCount > 1) volumes.push_back(static_cast<double>(SolidVolume(o)));
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_NEAR(std::min(volumes[0], volumes[1]), 0.27, 1e-9);
    EXPECT_NEAR(std::max(volumes[0], volumes[1]), 0.73, 1e-9);
}

}  // namespace
}  // namespace kiv

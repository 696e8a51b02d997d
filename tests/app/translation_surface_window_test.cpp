// The translational surface dialog when the lines its OK wrote cannot be
// built: the protocol and the model are as before OK, a path taken from the
// drawing and not to be kept is still there, and the dialog is back with the
// user's texts.

#include "commands/command_id.h"
#include "ui/dialogs/translation_surface_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/curve_surface_dialog_commands.h"
#include "app/pick_window_fixture.h"
#include "core/model_state.h"
#include "display/regenerate.h"
#include "platform/ui.h"
#include "protocol/protocol_append.h"

namespace kiv {
namespace {

class TranslationSurfaceWindowTest : public test::PickWindowTest {
protected:
    static std::vector<std::string> Protocol() {
        std::vector<std::string> lines;
        for (Texte* t = model().ProtocolHead; t; t = t->next) lines.push_back(t->line);
        return lines;
    }
    static int CountOf(const std::string& keyword) {
        int n = 0;
        for (const Objektdaten* o = model().ObjectListHead; o; o = o->next)
            if (o->firstLine && o->firstLine->line.rfind(keyword, 0) == 0) ++n;
        return n;
    }
    void SetText(const char* name, const char* text) {
        dialog->findChild<QLineEdit*>(QLatin1String(name))->setText(QString::fromLatin1(text));
    }
    void Open() {
        window->menuItem(CommandId::TranslationSurfaces)->trigger();
        test::ProcessEventsFor(20);
        dialog = CurveSurfaceDialogOfItem(*window, CommandId::TranslationSurfaces);
        ASSERT_TRUE(dialog && dialog->isVisible());
    }
    FormDialog* dialog = nullptr;
};

TEST_F(TranslationSurfaceWindowTest, AnOkWhoseLinesCannotBeBuiltLeavesTheProjectAsItWas) {
    // An open arc beside the cube, moved: the path is taken as an object of its own.
    Texte* first = test::AppendProtocolLines(
        {"KURVE rot,1,Projekt", "  DEF(2+0.5*cos(t),0.5*sin(t),0,0,180,12)", "  T(0,0,1)"});
    protocolComposition().NewObjectFirstLine = first;
    RegenerateScene(first);
    ASSERT_EQ(model().ObjectCount, 2) << model().ErrorText;
    Open();
    WhileWaiting([&] {
        Click(test::PixelOfPoint({2, 0.5, 1}), Qt::LeftButton);
        QTimer::singleShot(50, [] {
            if (QWidget* note = QApplication::activeModalWidget()) note->close();
        });
    });
    dialog->findChild<QPushButton*>(QStringLiteral("LS1"))->click();
    test::ProcessEventsFor(60);
    ASSERT_FALSE(dialog->findChild<QLabel*>(QStringLiteral("Lschieb"))->text().isEmpty());
    dialog->findChild<QCheckBox*>(QStringLiteral("CHbeiS"))->setChecked(false);
    // A closed profile of one segment has a single point: no surface can be laid out.
    const char* profile[6][2] = {{"x1", "cos(t)"}, {"y1", "sin(t)"}, {"z1", "0"},
                                 {"x2", "0"},      {"y2", "360"},    {"z2", "1"}};
    for (const auto& [name, text] : profile) SetText(name, text);

    const std::vector<std::string> before = Protocol();
    const int objects = model().ObjectCount;
    const int curves = CountOf("KURVE");
    const int32_t snapshots = model().SnapshotCount;
    const PRhistory* step = model().CurrentSnapshot;
    dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    test::ProcessEventsFor(40);

    EXPECT_EQ(Protocol(), before);
    // No step of the history shows the failed state.
    EXPECT_EQ(model().SnapshotCount, snapshots);
    EXPECT_EQ(model().CurrentSnapshot, step);
    EXPECT_EQ(model().ObjectCount, objects);
    EXPECT_EQ(CountOf("KURVE"), curves);
    EXPECT_EQ(CountOf("SCHIEBFLAECHE"), 0);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_TRUE(ui().messageVisible());
    for (const auto& [name, text] : profile)
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QLatin1String(name))->text().toStdString(), text) << name;

    // The same dialog with curves that can be built makes the surface; the path is typed again.
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("Lschieb"))->text().isEmpty());
    SetText("z2", "32");
    SetText("y2", "180");
    const char* path[6][2] = {{"x3", "8*cos(t)"}, {"y3", "8*sin(t)"}, {"z3", "t/60"},
                              {"x4", "30"},       {"y4", "120"},      {"z4", "32"}};
    for (const auto& [name, text] : path) SetText(name, text);
    dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    test::ProcessEventsFor(40);
    EXPECT_FALSE(dialog->isVisible()) << model().ErrorText;
    EXPECT_EQ(CountOf("SCHIEBFLAECHE"), 1);
}

}  // namespace
}  // namespace kiv

// The VRML and U3D items of the export menu: the VRML file is written after
// the options window and read by the standard reader; U3D goes through the
// outside converter from a private folder, and without the converter nothing
// is written and the user is told.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "app/export_window_fixture.h"
#include "app/vrml_export_commands.h"
#include "commands/last_command.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "export/vrml_reader.h"
#include "protocol/project_management.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ProtocolLines() {
    std::vector<std::string> lines;
    for (const Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(line->line);
    return lines;
}

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class VrmlExportWindowTest : public test::ExportWindowTest {
protected:
    void SetUp() override {
        ExportWindowTest::SetUp();
        steps.choose = chooser;
        steps.askOptions = [](bool) { return std::optional<VrmlDialogChoice>(VrmlDialogChoice{}); };
        steps.view = [this](const std::string& fileName) { viewed.push_back(fileName); };
    }
    // A stand-in converter: copies its input to its output and notes its
    // arguments, or fails with the exit code given.
    std::string FakeConverter(int exitCode) {
        const std::string path = Path("meshlabserver");
        std::string script = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + Path("arguments") + "'\n";
        script += exitCode == 0 ? "cp \"$2\" \"$4\"\n" : "exit " + std::to_string(exitCode) + "\n";
        Write(path, script);
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }

    VrmlExportSteps steps;
    std::vector<std::string> viewed;
};

// From the menu: the options window, then the file, then the question whether to show it.
TEST_F(VrmlExportWindowTest, TheVrmlItemWritesAFileTheReaderAccepts) {
    const std::string file = Path("model.wrl");
    answers = {Path("model.u3d"), file};  // another kind of name brings the dialog again
    QString asked;
    WhileWaiting([&asked] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        asked = dialog->objectName();
        dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    });
    window->updateMenuState();
    QAction* item = window->menuItem(QStringLiteral("VRML1"));
    ASSERT_TRUE(item->isEnabled());
    item->trigger();  // "show VRML?" is answered no
    test::ProcessEventsFor(60);
    EXPECT_EQ(asked, QStringLiteral("TFVrml"));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].defaultSuffix, "wrl");
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(Bytes(file).rfind("#VRML V2.0 utf8", 0), 0u);
    EXPECT_EQ(test::VrmlReaderErrors(file), "");
    ASSERT_EQ(headless.questions().size(), 1u);
    EXPECT_NE(headless.questions()[0].find("VRML"), std::string::npos);
    EXPECT_EQ(lastCommand().LastMenuItem, "VRML1");
    EXPECT_EQ(projectManagement().VrmlDirectory, FolderOfFile(file));
}

TEST_F(VrmlExportWindowTest, YesShowsTheFileAndACancelledOptionsWindowWritesNothing) {
    answers = {Path("shown.wrl")};
    headless.queueAnswer(Answer::Yes);
    EXPECT_TRUE(ExportModelAsVrml(steps));
    EXPECT_EQ(viewed, std::vector<std::string>{Path("shown.wrl")});

    steps.askOptions = [](bool) { return std::optional<VrmlDialogChoice>(); };
    answers = {Path("cancelled.wrl")};
    EXPECT_FALSE(ExportModelAsVrml(steps));
    EXPECT_FALSE(fs::exists(Path("cancelled.wrl")));
    EXPECT_EQ(viewed.size(), 1u);
}

// The item is greyed without the converter; should it go missing after the
// menu was drawn, the command still says so and writes nothing.
TEST_F(VrmlExportWindowTest, WithoutTheConverterTheU3dItemSaysSoAndWritesNothing) {
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().toLocal8Bit());  // no converter on it
    window->updateMenuState();
    QAction* item = window->menuItem(QStringLiteral("U3D1"));
    EXPECT_FALSE(item->isEnabled());
    answers = {Path("model.u3d")};
    item->setEnabled(true);
    item->trigger();
    test::ProcessEventsFor(60);
    qputenv("PATH", path);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(Shown("meshlabserver"));
    EXPECT_TRUE(fs::is_empty(folder.path().toStdString()));
}

// The converter gets only paths of its own folder, however the user's name
// reads; files beside the target with its base name stay untouched.
TEST_F(VrmlExportWindowTest, TheConverterMakesTheU3dFileBesideTheUsersFiles) {
    steps.converter = FakeConverter(0);
    const std::string odd = Path("a b $(touch pwned); x");
    fs::create_directory(odd);
    const std::string target = odd + "/model.u3d";
    Write(odd + "/model.wrl", "the user's own");
    Write(odd + "/model.tex", "the user's own");
    answers = {target};
    headless.queueAnswer(Answer::No);  // faces without their contour
    EXPECT_TRUE(ExportModelAsU3d(steps));
    EXPECT_EQ(Bytes(target).rfind("#VRML V2.0 utf8", 0), 0u);  // the stand-in copies
    EXPECT_EQ(Bytes(odd + "/model.wrl"), "the user's own");
    EXPECT_EQ(Bytes(odd + "/model.tex"), "the user's own");
    EXPECT_FALSE(fs::exists(Path("pwned")));
    EXPECT_FALSE(fs::exists(odd + "/pwned"));
    const std::string arguments = Bytes(Path("arguments"));
    EXPECT_EQ(arguments.find(odd), std::string::npos);
    EXPECT_NE(arguments.find("-m\nvc\nfc\nwn\n"), std::string::npos);
    EXPECT_EQ(lastCommand().LastMenuItem, "U3D1");
    EXPECT_EQ(projectManagement().U3dDirectory, FolderOfFile(target));
}

TEST_F(VrmlExportWindowTest, AFailedConversionKeepsTheOldFileAndSaysSo) {
    steps.converter = FakeConverter(3);
    const std::string target = Path("model.u3d");
    Write(target, "old u3d");
    answers = {target};
    headless.queueAnswer(Answer::Yes);  // replace it
    headless.queueAnswer(Answer::No);   // faces without their contour
    EXPECT_FALSE(ExportModelAsU3d(steps));
    EXPECT_EQ(Bytes(target), "old u3d");
    EXPECT_TRUE(Shown("exit code 3"));
}

// Every face apart and the scene turned y up for the converter; the model is
// put back afterwards, and a cancelled question writes nothing.
TEST_F(VrmlExportWindowTest, TheContourQuestionPreparesTheSceneAndPutsItBack) {
    steps.converter = FakeConverter(0);
    const std::vector<std::string> protocol = ProtocolLines();
    const int32_t objects = model().ObjectCount;
    answers = {Path("faces.u3d")};
    headless.queueAnswer(Answer::Yes);
    EXPECT_TRUE(ExportModelAsU3d(steps));
    const std::string u3d = Bytes(Path("faces.u3d"));
    EXPECT_NE(u3d.find("#VRML V2.0 utf8"), std::string::npos);
    EXPECT_GT(Occurrences(u3d, "IndexedFaceSet"), 1);  // one shape per face
    EXPECT_EQ(ProtocolLines(), protocol);
    EXPECT_EQ(model().ObjectCount, objects);
    answers = {Path("cancelled.u3d")};
    headless.queueAnswer(Answer::Cancel);
    EXPECT_FALSE(ExportModelAsU3d(steps));
    EXPECT_FALSE(fs::exists(Path("cancelled.u3d")));
}

TEST_F(VrmlExportWindowTest, TheU3dBoxOfTheVrmlExportConvertsBesideIt) {
    steps.converter = FakeConverter(0);
    steps.askOptions = [](bool faces) {
        VrmlDialogChoice choice;
        choice.u3dCompatible = faces;
        return std::optional<VrmlDialogChoice>(choice);
    };
    answers = {Path("both.wrl")};
    EXPECT_TRUE(ExportModelAsVrml(steps));
    EXPECT_EQ(test::VrmlReaderErrors(Path("both.wrl")), "");
    EXPECT_EQ(Bytes(Path("both.u3d")).rfind("#VRML V2.0 utf8", 0), 0u);
}

}  // namespace
}  // namespace kiv

// The VRML and U3D items of the export menu: the VRML file is written after
// the options window and read by the standard reader; U3D goes through the
// outside converter the settings name, from a private folder, under a progress
// window that can stop it; without the converter nothing is written and the
// user is told.

#include <gtest/gtest.h>
#include <signal.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/export_window_fixture.h"
#include "app/u3d_conversion.h"
#include "app/vrml_export_commands.h"
#include "commands/command_id.h"
#include "commands/last_command.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "export/vrml_reader.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "support/protocol_lines.h"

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

    // A stand-in converter that runs until it is stopped, through a child of
    // its own as a wrapper script would; it notes both process numbers.
    std::string SleepingConverter() {
        const std::string path = Path("meshlabserver");
        fs::remove(Path("pid"));
        fs::remove(Path("child"));
        Write(path, "#!/bin/sh\necho $$ > '" + Path("pid") + "'\nsleep 60 &\necho $! > '" + Path("child") +
                        "'\nwait\n");
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }
    bool ConverterRuns() const { return !Bytes(Path("pid")).empty() && !Bytes(Path("child")).empty(); }

    // The stand-in and its child, as far as they were started, have ended (a
    // zombie left for another parent to collect counts as ended).
    void ExpectConverterGone() {
        for (const char* name : {"pid", "child"}) {
            SCOPED_TRACE(name);
            const std::string number = Bytes(Path(name));
            if (number.empty()) continue;
            const pid_t process = static_cast<pid_t>(std::stol(number));
            QElapsedTimer clock;
            clock.start();
            while (Alive(process) && clock.elapsed() < 5000) QTest::qWait(20);
            EXPECT_FALSE(Alive(process));
        }
    }
    static bool Alive(pid_t process) {
        errno = 0;
        if (kill(process, 0) == -1 && errno == ESRCH) return false;
        const std::string stat = Bytes("/proc/" + std::to_string(process) + "/stat");
        const size_t end = stat.rfind(')');
        return end != std::string::npos && end + 2 < stat.size() && stat[end + 2] != 'Z';
    }

    // Esc or the button on the progress window once the converter runs; notes
    // whether the window was modal to the main window.
    void StopWhenRunning(bool byEsc, bool& modalToWindow) {
        stopper = [this, byEsc, &modalToWindow] {
            auto* progress = window->findChild<QProgressDialog*>(QStringLiteral("U3dConversionProgress"));
            if (!progress || !progress->isVisible() || !ConverterRuns()) return QTimer::singleShot(20, stopper);
            modalToWindow = progress->windowModality() == Qt::WindowModal &&
                            QApplication::activeModalWidget() == progress;
            if (byEsc) QTest::keyClick(progress, Qt::Key_Escape);
            else progress->findChild<QPushButton*>()->click();
        };
        QTimer::singleShot(0, stopper);
    }

    VrmlExportSteps steps;
    std::vector<std::string> viewed;
    std::function<void()> stopper;
};

// A bare name is looked up on the PATH; an absolute path must be an
// executable file; a relative path, which would depend on the start folder,
// finds nothing, even when it leads to the converter from here.
TEST_F(VrmlExportWindowTest, TheConverterSettingDecidesWhetherTheU3dItemIsOn) {
    const std::string standIn = FakeConverter(0);
    Write(Path("plain"), "not a program");
    fs::create_directory(Path("bin"));
    fs::copy_file(standIn, Path("bin/meshlabserver"));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().toLocal8Bit());
    struct Case {
        std::string setting;
        std::string found;
    };
    const std::vector<Case> cases = {
        {standIn, standIn},     {"meshlabserver", standIn},   {Path("plain"), ""}, {"plain", ""},
        {Path("absent"), ""},   {folder.path().toStdString(), ""}, {"", ""},
        {"./meshlabserver", ""}, {"bin/meshlabserver", ""},
        {"~/meshlabserver", ""},
    };
    const QString startFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", folder.path().toLocal8Bit());
    QAction* item = window->menuItem(CommandId::ExportU3d);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        projectManagement().U3dConverter = c.setting;
        EXPECT_EQ(FindU3dConverter(), c.found);
        window->updateMenuState();
        EXPECT_EQ(item->isEnabled(), !c.found.empty());
    }
    qputenv("PATH", path);
    qputenv("HOME", home);
    QDir::setCurrent(startFolder);
}

// From the menu with the converter the settings name, in a folder whose name
// a shell would take apart: every face goes both ways, and the file the
// stand-in passes on is VRML the standard reader accepts.
TEST_F(VrmlExportWindowTest, TheU3dItemRunsTheConverterTheSettingsName) {
    const std::string standIn = FakeConverter(0);
    const std::string odd = Path("Mesh Lab; x");
    fs::create_directory(odd);
    fs::rename(standIn, odd + "/meshlabserver");
    projectManagement().U3dConverter = odd + "/meshlabserver";
    const std::vector<std::string> protocol = ProtocolLines();
    answers = {Path("menu.u3d")};
    headless.queueAnswer(Answer::Yes);  // all faces with their contour
    window->updateMenuState();
    QAction* item = window->menuItem(CommandId::ExportU3d);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    test::ProcessEventsFor(60);
    const std::string u3d = Bytes(Path("menu.u3d"));
    ASSERT_EQ(u3d.rfind("#VRML V2.0 utf8", 0), 0u);
    EXPECT_EQ(Occurrences(u3d, "IndexedFaceSet"), 12);  // six faces, each both ways
    Write(Path("menu.wrl"), u3d);
    EXPECT_EQ(test::VrmlReaderErrors(Path("menu.wrl")), "");
    EXPECT_EQ(ProtocolLines(), protocol);
}

// Esc or the progress window's button kills the converter and what it
// started at once, from the U3D item and from the VRML item's U3D box alike:
// no U3D file is written, the old one stays, the model is as before and the
// status line says so after the final redraw. The window is modal to the main
// window meanwhile.
TEST_F(VrmlExportWindowTest, StoppingTheConversionKillsTheConverterAndKeepsEverything) {
    steps.window = window.get();
    // Far beyond a busy machine's need: a stop that fails shows as the
    // stand-in's own end, not as a stop.
    steps.conversionTimeoutMs = 600000;
    steps.askOptions = [](bool) {
        VrmlDialogChoice choice;
        choice.u3dCompatible = true;
        return std::optional<VrmlDialogChoice>(choice);
    };
    struct Case {
        const char* name;
        bool byEsc;
        bool vrmlItem;
    };
    for (const Case& c : {Case{"Esc", true, false}, Case{"button", false, false}, Case{"VRML box, Esc", true, true}}) {
        SCOPED_TRACE(c.name);
        headless.clear();
        steps.converter = SleepingConverter();
        const std::string target = Path("model.u3d");
        Write(target, "old u3d");
        const std::vector<std::string> protocol = ProtocolLines();
        const int32_t objects = model().ObjectCount;
        const uint8_t modified = model().ProjectModified;
        answers = {c.vrmlItem ? Path("model.wrl") : target};
        headless.queueAnswer(Answer::Yes);  // replace the U3D file
        headless.queueAnswer(Answer::No);   // U3D: faces without their contour; VRML: do not show it
        bool modalToWindow = false;
        StopWhenRunning(c.byEsc, modalToWindow);
        EXPECT_EQ(c.vrmlItem ? ExportModelAsVrml(steps) : ExportModelAsU3d(steps), c.vrmlItem);
        EXPECT_TRUE(modalToWindow);
        ExpectConverterGone();
        EXPECT_EQ(Bytes(target), "old u3d");
        EXPECT_EQ(ProtocolLines(), protocol);
        EXPECT_EQ(model().ObjectCount, objects);
        EXPECT_EQ(model().ProjectModified, modified);
        EXPECT_EQ(headless.status(), CurrentText({"U3D export cancelled: no file was written.",
                                                  "U3D-Export abgebrochen: es wurde keine Datei geschrieben."}));
        EXPECT_TRUE(headless.messages().empty());
        EXPECT_EQ(window->findChild<QProgressDialog*>(), nullptr);
    }
}

// A converter that does not finish in time is stopped with its children; the
// old file stays and the user is told.
TEST_F(VrmlExportWindowTest, AConverterThatRunsTooLongIsStopped) {
    steps.window = window.get();
    steps.conversionTimeoutMs = 200;
    steps.converter = SleepingConverter();
    const std::string target = Path("model.u3d");
    Write(target, "old u3d");
    answers = {target};
    headless.queueAnswer(Answer::Yes);  // replace it
    headless.queueAnswer(Answer::No);   // faces without their contour
    EXPECT_FALSE(ExportModelAsU3d(steps));
    ExpectConverterGone();
    EXPECT_EQ(Bytes(target), "old u3d");
    EXPECT_TRUE(Shown("did not finish"));
    EXPECT_EQ(window->findChild<QProgressDialog*>(), nullptr);
}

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
    QAction* item = window->menuItem(CommandId::ExportVrml);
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
    EXPECT_EQ(lastCommand().LastMenuItem, CommandId::ExportVrml);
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
// menu was drawn, the command still says so, where the converter is named and
// that the file is edited while KIV is closed (it is written anew at the end),
// and writes nothing.
TEST_F(VrmlExportWindowTest, WithoutTheConverterTheU3dItemSaysSoAndWritesNothing) {
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().toLocal8Bit());  // no converter on it
    const std::string settingsDirectory = window->SettingsDirectory;
    window->SettingsDirectory = Path("config");
    const std::string settingsFile = Path("config/kiv.txt");
    window->updateMenuState();
    QAction* item = window->menuItem(CommandId::ExportU3d);
    EXPECT_FALSE(item->isEnabled());
    const std::vector<std::string> closed = {"\nwhile KIV is closed.", "\nbearbeiten, während KIV geschlossen ist."};
    const int32_t startLanguage = prefs().CurrentLanguage;
    for (const int32_t language : {0, 1}) {
        SCOPED_TRACE(language);
        prefs().CurrentLanguage = language;
        headless.clear();
        answers = {Path("model.u3d")};
        item->setEnabled(true);
        item->trigger();
        test::ProcessEventsFor(60);
        EXPECT_TRUE(requests.empty());
        EXPECT_TRUE(Shown("meshlabserver"));
        EXPECT_TRUE(Shown("u3dkonverter= in\n" + settingsFile + closed[static_cast<size_t>(language)]));
    }
    qputenv("PATH", path);
    prefs().CurrentLanguage = startLanguage;
    window->SettingsDirectory = settingsDirectory;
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
    EXPECT_EQ(lastCommand().LastMenuItem, CommandId::ExportU3d);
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

// A model of lines only gives nothing to convert: the U3D box of the VRML
// item runs no converter and reports no failure, with or without one.
TEST_F(VrmlExportWindowTest, TheU3dBoxConvertsNothingForAModelOfLinesOnly) {
    ClearForRestore();
    Texte* first = test::AppendProtocolLines({"STRECKE rot,1,Projekt", "  DEF(0,3,0,0,5,0)"});
    model().ReinterpretPending = 1;
    protocolComposition().NewObjectFirstLine = first;
    RegenerateScene(first);
    ASSERT_EQ(model().ObjectCount, 1);
    ASSERT_EQ(model().FaceListHead, nullptr);
    steps.askOptions = [](bool) {
        VrmlDialogChoice choice;
        choice.u3dCompatible = true;
        return std::optional<VrmlDialogChoice>(choice);
    };
    for (const std::string& converter : {FakeConverter(0), std::string()}) {
        SCOPED_TRACE(converter);
        headless.clear();
        steps.converter = converter;
        const std::string base = converter.empty() ? "without" : "with";
        answers = {Path(base + ".wrl")};
        EXPECT_TRUE(ExportModelAsVrml(steps));
        EXPECT_EQ(test::VrmlReaderErrors(Path(base + ".wrl")), "");
        EXPECT_FALSE(fs::exists(Path("arguments")));  // the stand-in never ran
        EXPECT_FALSE(fs::exists(Path(base + ".u3d")));
        EXPECT_TRUE(headless.messages().empty());
    }
}

}  // namespace
}  // namespace kiv

/*
 * Drives a real main window through Qt events and checks what the user and the global state get to
 * see. Most tests build a window, show it so that its first activation runs, send it a key, drop,
 * resize or close, and then read the window, the dialogs asked for and the globals behind model(),
 * prefs() and projectManagement(). Those globals outlive a window, so the order of steps matters:
 * settings files have to exist before the window is built, the command line argument has to be set
 * before it is shown, and a replaced ui or display service has to be put back before its local
 * object dies. Messages and questions are mostly caught by a headless ui that records them and
 * plays back queued answers.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "app/command_controls.h"
#include "app/drawing_area.h"
#include "app/help_pages.h"
#include "app/project_save_as.h"
#include "app/qt_test_environment.h"
#include "app/qt_ui.h"
#include "app/recent_projects_menu.h"
#include "app/save_question.h"
#include "app/settings_file.h"
#include "app/settings_folder.h"
#include "app/start_up_rules.h"
#include "app/window_test_fixture.h"
#include "app/yes_no_dialog.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "core/text_encoding.h"
#include "display/regenerate.h"
#include "display/view_state.h"
#include "platform/display_services.h"
#include "platform/headless_ui.h"
#include "platform/message_window.h"
#include "protocol/project_management.h"
#include "protocol/text_file_save.h"
#include "support/paths.h"
#include "support/protocol_lines.h"
#include "ui/display/qt_display_services.h"
#include "ui/display/windows_colour.h"

namespace kiv {
namespace {

// Receives the addresses the window hands to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this method by the name "open" given as a string, so it has to stay a
    // slot with one QUrl parameter. A rename would still compile, but the handler would no longer
    // be reached and the list would stay empty.
    void open(const QUrl& url) { urls.append(url); }
};

// Adds a temporary folder and small helpers to the shared window fixture. The helpers that create
// files put them below that folder and return the full path, which the tests later compare with
// captions, file names and recent entries.
class MainWindowTest : public test::WindowTest {
protected:
    // Gives the settings folder before a window exists, so that a test can put a settings file
    // there for the window's constructor to read.
    static std::string SettingsDirectoryOfTests() { return SettingsDirectory(); }
    // Shown, with the first activation done.
    static void ShowAndActivate(MainWindow& window) {
        // The start-up log, a command line project and the font check are handled at the first
        // activation, which comes with the events after show(). Checks on their results need the
        // short event loop run here, not just the call of show().
        window.show();
        test::ProcessEventsFor(20);
    }
    // Binary mode keeps CR LF and control bytes exactly as given. The stream is a temporary that
    // closes at the end of its statement, so the file is complete on disk when the path is
    // returned.
    std::string WriteFile(const QString& name, const std::string& text) {
        const std::string path = QDir(dir.path()).filePath(name).toStdString();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // copy_file throws when the target already exists, so a test has to use a different name for
    // each copy it makes.
    std::string CopyFixture(const char* fixture, const QString& name) {
        const std::string path = QDir(dir.path()).filePath(name).toStdString();
        std::filesystem::copy_file(test::FixturePath(fixture), path);
        return path;
    }
    // Hands the paths over as local file URLs in the given order. sendEvent returns after the
    // window has handled the event, which is why the mime data and both events may live on the
    // stack.
    static void Drop(MainWindow& window, const std::vector<std::string>& paths) {
        QMimeData mime;
        QList<QUrl> urls;
        for (const std::string& path : paths) urls.append(QUrl::fromLocalFile(QString::fromStdString(path)));
        mime.setUrls(urls);
        // As the window system delivers a drop: entered first, then dropped.
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The drop is sent whether or not the window accepts this event, so the drop handler has
        // to do its own checks of the files and of the program's state.
        QCoreApplication::sendEvent(&window, &enter);
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &drop);
    }
    // Sets the two things that make closing ask about saving. The protocol line alone is not
    // enough: UnchangedProjectEndsWithoutAQuestion appends the same line without setting the flag
    // and expects no question.
    static void MakeChangedProject() {
        test::AppendProtocolLines({"W rot,1,Projekt"});
        model().ProjectModified = 1;
    }
    // Counts the nodes of the linked list of recent projects from head to tail. The tests read the
    // head as the oldest entry and the tail as the newest.
    static long RecentCount() { return Length(model().RecentProjectsHead, model().RecentProjectsTail); }

    // GoogleTest builds a new fixture object for each test, so each test starts with an empty
    // folder, which is removed with its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(MainWindowTest, StartsAsANewProjectWithStatusLineAndDrawingArea) {
    MainWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("neues Projekt"));
    ASSERT_NE(window.statusLabel, nullptr);
    ASSERT_NE(window.drawingArea, nullptr);
    EXPECT_EQ(window.centralWidget(), window.drawingArea);
    EXPECT_TRUE(window.statusBar()->isAncestorOf(window.statusLabel));
    // The expected text comes from the same function in the current language, so the check does
    // not depend on the wording.
    EXPECT_EQ(window.statusLabel->text().toStdString(), NoObjectsStatusText());
    EXPECT_EQ(prefs().CurrentLineWidth, 2);
    EXPECT_TRUE(window.acceptDrops());
}

TEST_F(MainWindowTest, TakesEightyFivePercentOfTheScreenCentred) {
    MainWindow window;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Adding 0.5 before the cast rounds to the nearest pixel: a height of 768 gives 652.8, then
    // 653.3, then 653. One pixel of difference is allowed below in case the window rounds in
    // another way.
    const int width = static_cast<int>(area.width() * 0.85 + 0.5);
    const int height = static_cast<int>(area.height() * 0.85 + 0.5);
    EXPECT_NEAR(window.width(), width, 1);
    EXPECT_NEAR(window.height(), height, 1);
    // The margin is worked out from the window's real width, not from the expected one, so a pixel
    // of rounding in the size does not count again in the position.
    EXPECT_NEAR(window.x(), area.x() + (area.width() - window.width()) / 2, 1);
    EXPECT_NEAR(window.y(), area.y() + (area.height() - window.height()) / 2, 1);
}

TEST_F(MainWindowTest, WindowsColourValuesHoldRedInTheLowByte) {
    EXPECT_EQ(ColourFromWindowsValue(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColourFromWindowsValue(0xB70000), QColor(0, 0, 0xB7));
    // Three different bytes show the whole order at once: the low byte 0x56 is red, the middle
    // byte 0x34 green and the high byte 0x12 blue. The single-colour values above would not reveal
    // a misplaced green.
    EXPECT_EQ(ColourFromWindowsValue(0x123456), QColor(0x56, 0x34, 0x12));
}

TEST_F(MainWindowTest, DrawingAreaPaintsTheBackgroundColour) {
    MainWindow window;
    // Building a window can set this colour from the settings file, as
    // SettingsOfTheLastRunPlaceTheWindowAndFillTheRecentItems shows. The test therefore sets it
    // after construction and before the area is painted.
    prefs().BackgroundColour = 0x0000FF;  // red
    window.show();
    const QImage image = window.drawingArea->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(255, 0, 0));
}

TEST_F(MainWindowTest, EscIsRecordedAsTheLastKey) {
    MainWindow window;
    int escapes = 0;
    // Counts the signal separately from LastKey, because Return has to change LastKey as well but
    // must not emit escapeReleased. The count therefore stays at 1 after the second key.
    QObject::connect(&window, &MainWindow::escapeReleased, [&] { ++escapes; });
    // The event is a key release. A handler moved to the key press would leave LastKey and the
    // count untouched here.
    QKeyEvent esc(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &esc);
    EXPECT_EQ(model().LastKey, EscKey);
    EXPECT_EQ(escapes, 1);
    QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_EQ(model().LastKey, EnterKey);
    EXPECT_EQ(escapes, 1);
}

TEST_F(MainWindowTest, LowWindowGetsTheTallerStatusLine) {
    MainWindow window;
    // The line is 42 pixels high in a window 600 high and 27 in one 700 high. The second resize
    // shows that the height is worked out again when the window grows, not just once at the start.
    // The limit itself lies somewhere between the two and is not fixed by this test.
    window.resize(800, 600);
    window.show();
    test::ProcessEventsFor(10);
    EXPECT_EQ(window.statusBar()->height(), 42);
    window.resize(800, 700);
    test::ProcessEventsFor(10);
    EXPECT_EQ(window.statusBar()->height(), 27);
}

TEST_F(MainWindowTest, ClosingTheWindowEndsTheEventLoop) {
    MainWindow window;
    QtUi qtUi(window);
    setUi(&qtUi);
    window.show();
    // The timer is set before exec() because exec() does not return until the loop ends. The close
    // happens inside the running loop, and a message window left open must not keep that loop
    // alive; otherwise the test would hang instead of failing.
    QTimer::singleShot(50, &window, [&] {
        ShowMessageNear("bye", -1, 100);  // a timed message still open at the end
        window.close();
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
    // qtUi is a local object while the ui pointer is global, so the pointer has to go back to the
    // fixture's headless ui before qtUi is destroyed.
    setUi(&headless);
}

// ----- start-up -----

TEST(StartUpRulesTest, PickToleranceRoundsHalvesToEven) {
    // The pairs fit width / 256, rounded to the nearest whole number with halves going to the even
    // one, and at least 4. 1152 / 256 is 4.5 and gives 4, 1408 / 256 is 5.5 and gives 6, 1664 /
    // 256 is 6.5 and gives 6, and 1920 / 256 is 7.5 and gives 8. Ordinary rounding up of halves
    // would fail at 1152 and 1664. The widths 640 and 0 show the lower limit.
    const std::pair<int32_t, int32_t> cases[] = {{640, 4},  {1024, 4}, {1152, 4}, {1153, 5}, {1407, 5},
                                                 {1408, 6}, {1664, 6}, {1665, 7}, {1920, 8}, {0, 4}};
    for (const auto& [width, tolerance] : cases) EXPECT_EQ(PickToleranceForScreen(width), tolerance) << width;
}

TEST(StartUpRulesTest, OnlyAFailedStartShowsItsLogWithoutTheMark) {
    // A log without the leading "Fehler" yields no message even when it names a missing file. With
    // the mark, the text after it is returned, so the user does not see the mark itself.
    EXPECT_EQ(StartUpLogMessage("kivstart: Einstellungen\n  PFPROG: /opt/kiv/\n  kiv.txt nicht gefunden."),
              std::nullopt);
    EXPECT_EQ(StartUpLogMessage(""), std::nullopt);
    EXPECT_EQ(StartUpLogMessage("Fehlerkivstart: Abmessungen"), "kivstart: Abmessungen");
    EXPECT_TRUE(IsProjectFileName("/home/a/Haus.kvp"));
    // The ending is compared without regard to case, has to come last in the name and needs its
    // dot, which is why "haus.kvp.txt" and "kvp" are refused.
    EXPECT_TRUE(IsProjectFileName("HAUS.KVP"));
    EXPECT_FALSE(IsProjectFileName("haus.kvp.txt"));
    EXPECT_FALSE(IsProjectFileName("kvp"));
}

TEST_F(MainWindowTest, StartUpLogNamesItsStepsAndIsClearedAtTheFirstActivation) {
    MainWindow window;
    // A reference, not a copy: after the activation further down, the same name shows that the log
    // has been emptied.
    const std::string& log = model().ErrorText;
    const std::string program = projectManagement().ProgramDirectory;
    EXPECT_EQ(program, QCoreApplication::applicationDirPath().toStdString() + "/");
    // rfind with start position 0 can match only at the beginning, so a result of 0 means that the
    // log starts with this text. Whatever follows the printer line is left open.
    EXPECT_EQ(log.rfind("kivstart: Einstellungen\n  PFPROG: " + program + "\n  KIVZeitlesen\n  kiv.txt nicht gefunden."
                        "\n  Drucker installiert?",
                        0),
              0u)
        << log;
    EXPECT_EQ(log.find("Fehler"), std::string::npos);
    EXPECT_EQ(prefs().BackgroundColour, MissingFileBackgroundColour);
    EXPECT_FALSE(window.SettingsDirectory.empty());
    EXPECT_EQ(projectManagement().ProjectDirectory, projectManagement().StartDirectory);

    ShowAndActivate(window);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(prefs().FirstActivation, 0);
    EXPECT_TRUE(headless.messages().empty());
}

TEST_F(MainWindowTest, FailedStartShowsItsLogOnceAtTheFirstActivation) {
    MainWindow window;
    // Replaces the log after construction and before the first activation, the point at which it
    // is looked at. This plays a failed start without having to cause one.
    model().ErrorText = "Fehlerkivstart: Abmessungen";
    ShowAndActivate(window);
    ASSERT_EQ(headless.messages().size(), 1u);
    EXPECT_EQ(headless.messages()[0].text, "kivstart: Abmessungen");
    EXPECT_EQ(headless.messages()[0].mode, MessageMode::Modal);
    EXPECT_TRUE(model().ErrorText.empty());
    // Hiding and showing the window gives it a second activation. The count has to stay at 1,
    // since the log was emptied when it was shown the first time.
    window.hide();
    ShowAndActivate(window);
    EXPECT_EQ(headless.messages().size(), 1u);
}

TEST_F(MainWindowTest, MissingUserFontIsReportedWhenShown) {
    // Set before the window is shown, because a missing font is reported as a message.
    // ExampleProjectsOpenAndDraw sets an installed family for the same reason, to keep this
    // message away.
    prefs().UserFontName = "No Such Family Anywhere 42";
    MainWindow window;
    ShowAndActivate(window);
    ASSERT_EQ(headless.messages().size(), 1u);
    EXPECT_EQ(headless.messages()[0].text, "Die Schrift No Such Family Anywhere 42 ist auf Ihrem System\n"
                                           "nicht installiert. Texte in Eingabefenstern werden\n"
                                           "vielleicht nicht korrekt angezeigt.");
}

TEST_F(MainWindowTest, CommandLineProjectOpensAtTheFirstActivation) {
    // The ending is in capitals on purpose, so this also shows that a command line name is
    // accepted without regard to case.
    const std::string path = CopyFixture("project_keil.kvp", QStringLiteral("Keile.KVP"));
    MainWindow window;
    window.setCommandLineArgument(path);
    ShowAndActivate(window);
    EXPECT_EQ(model().ObjectCount, 3);
    EXPECT_EQ(window.windowTitle().toStdString(), path);
    EXPECT_EQ(model().ProjectFileName, path);
    // Opening runs the file's lines into the protocol, yet the project has to count as unchanged.
    // Otherwise closing straight after opening would ask about saving.
    EXPECT_EQ(model().ProjectModified, 0);
    EXPECT_EQ(projectManagement().ProjectDirectory, dir.path().toStdString() + "/");
    ASSERT_EQ(RecentCount(), 1);
    EXPECT_EQ(model().RecentProjectsTail->line, path);
}

// Each example project opens from the command line and is drawn.
TEST_F(MainWindowTest, ExampleProjectsOpenAndDraw) {
    // Pairs each file name with the value ObjectCount must have after opening it. A new example
    // needs an entry here, and an example whose contents change may need a new number.
    const std::pair<const char*, int32_t> examples[] = {
        {"house.kvp", 3}, {"surface_of_revolution.kvp", 1}, {"torus_and_sphere.kvp", 2}, {"picking.kvp", 5},
        {"transformations.kvp", 12}, {"figures_and_curves.kvp", 11},  // its text object is no geometric object
        {"surfaces.kvp", 9}, {"measuring.kvp", 6}, {"booleans.kvp", 4},
        {"cutting_and_drilling.kvp", 3}, {"split_along_curve.kvp", 2},
        {"rounded_corners.kvp", 1},
        {"faces_and_edges.kvp", 2}, {"coplanar_polygons.kvp", 3}, {"nets.kvp", 2}, {"torus_net.kvp", 2}, {"shared_faces.kvp", 2}, {"animation.kvp", 3}, {"shading.kvp", 3},
        {"general_position.kvp", 2}, {"stacked_within_tolerance.kvp", 2},
        {"edge_across_a_box.kvp", 2}, {"turned_face_on_a_box.kvp", 2}, {"big_cube_tilted_on_a_box.kvp", 2},
        {"openings.kvp", 4}, {"holes_sharing_an_edge.kvp", 4}, {"shell_touching_itself.kvp", 3},
        {"cutter_on_a_shared_edge.kvp", 4}};
    // None may be forgotten here.
    const QDir folder(QString::fromStdString(test::SourcePath("examples")));
    // Checks the folder against the table, so a project file added without an entry fails by name.
    // The loop below covers the other direction, as an entry without its file cannot reach its
    // object count.
    for (const QString& file : folder.entryList({QStringLiteral("*.kvp")}, QDir::Files))
        EXPECT_TRUE(std::any_of(std::begin(examples), std::end(examples),
                                [&file](const auto& e) { return file == QLatin1String(e.first); }))
            << file.toStdString();
    for (const auto& [name, objects] : examples) {
        // Objects add up when one project is opened after another, as the tests with two files
        // show, so the global state is reset for each example. The font name is set after the
        // reset, not before the loop, because it has to hold for the state the window starts with.
        InitialiseAll();
        prefs().UserFontName = QFontInfo(QFont()).family().toStdString();
        MainWindow window;
        QtDisplayServices drawing(*window.drawingArea);
        // The project is opened and drawn during ShowAndActivate, so the services have to be in
        // place before it. They are taken away again right after it, because the object and its
        // drawing area end with this pass of the loop.
        setDisplayServices(&drawing);
        const std::string path = test::SourcePath(std::string("examples/") + name);
        window.setCommandLineArgument(path);
        ShowAndActivate(window);
        setDisplayServices(nullptr);
        EXPECT_EQ(model().ObjectCount, objects) << name;
        EXPECT_TRUE(model().ErrorText.empty()) << name << ": " << model().ErrorText;
        EXPECT_EQ(window.windowTitle().toStdString(), path);
        const QImage& image = window.drawingArea->drawingImage();
        const QColor background = ColourFromWindowsValue(prefs().BackgroundColour);
        int drawn = 0;
        // Looks at every second pixel in both directions, about a quarter of the image. Each
        // comparison adds 1 when the pixel differs from the background, so more than 100 hits mean
        // a real drawing and not a few stray points.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) drawn += image.pixelColor(x, y) != background;
        EXPECT_GT(drawn, 100) << name;
        // With this environment variable set, the drawing and the whole window are also written to
        // /tmp for a look by eye. The result of the test does not depend on it.
        if (qEnvironmentVariableIsSet("KIV_SAVE_EXAMPLE_PICTURES")) {
            image.save(QString("/tmp/%1.png").arg(name));
            window.grab().save(QString("/tmp/%1.window.png").arg(name));
        }
    }
}

TEST_F(MainWindowTest, CommandLineArgumentOfAnotherKindIsIgnored) {
    // The content is a line that other tests use as a valid protocol line, so it is the file's
    // ending that keeps it from being opened, not a failure to read it.
    const std::string path = WriteFile(QStringLiteral("notes.txt"), "W rot,1,Projekt\r\n");
    MainWindow window;
    window.setCommandLineArgument(path);
    ShowAndActivate(window);
    EXPECT_EQ(model().ProtocolHead, nullptr);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("neues Projekt"));
    EXPECT_TRUE(headless.messages().empty());
}

TEST_F(MainWindowTest, SettingsOfTheLastRunPlaceTheWindowAndFillTheRecentItems) {
    const std::string project = CopyFixture("project_keil.kvp", QStringLiteral("a&b.kvp"));
    const std::string folder = SettingsDirectoryOfTests();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Settings settings;
    settings.UsageSeconds = 500;
    // The first name holds an ampersand, to test the menu text. The second names a file that does
    // not exist and must get no menu item, which is why one item is expected below.
    settings.RecentProjects = {project, "/no/such/file.kvp"};
    settings.BackgroundColour = 6512995;
    // Measured from the screen's available area and not from 0, so that the position is valid
    // where a panel takes up the top or left edge.
    settings.Left = area.x() + 10;
    settings.Top = area.y() + 20;
    settings.Width = 500;
    settings.Height = 400;
    ASSERT_TRUE(SaveSettingsFile(SettingsFilePath(folder), settings));

    MainWindow window;
    EXPECT_EQ(window.pos(), QPoint(area.x() + 10, area.y() + 20));
    EXPECT_EQ(window.size(), QSize(500, 400));
    EXPECT_EQ(prefs().BackgroundColour, 6512995);
    EXPECT_EQ(window.Usage.UsageSeconds(), 500);
    const QList<QAction*> items = window.recentProjectItems().items();
    ASSERT_EQ(items.size(), 1);
    // Qt takes a single "&" in a menu text as the mark of a shortcut key, so the shown text
    // doubles it. The unchanged path is kept in the action's data, and opening has to use that,
    // because "a&&b.kvp" names no file.
    EXPECT_EQ(items[0]->text().toStdString(), QDir(dir.path()).filePath("a&&b.kvp").toStdString());
    EXPECT_EQ(items[0]->data().toString().toStdString(), project);

    items[0]->trigger();  // the name is read back as it was written
    EXPECT_EQ(model().ObjectCount, 3);
    EXPECT_EQ(window.windowTitle().toStdString(), project);
    EXPECT_EQ(model().ProjectFileName, project);
}

TEST_F(MainWindowTest, RecentProjectOfAnotherOpenProjectKeepsThatProjectsName) {
    const std::string first = CopyFixture("project_keil.kvp", QStringLiteral("first.kvp"));
    const std::string second = CopyFixture("project_keil.kvp", QStringLiteral("second.kvp"));
    MainWindow window;
    // The first file meets an empty project and gives it its name. The second is added to it: 3
    // objects and 3 more make 6, while name and caption stay with the first.
    window.openRecentProject(first);
    window.openRecentProject(second);
    EXPECT_EQ(model().ObjectCount, 6);
    // A later save must not write the merged project over the second file.
    EXPECT_EQ(model().ProjectFileName, first);
    EXPECT_EQ(window.windowTitle().toStdString(), first);

    std::filesystem::remove(second);
    // Clears what was recorded so far, so the single message counted below must come from opening
    // the removed file. The six objects show that this failure leaves the open project alone.
    headless.clear();
    window.openRecentProject(second);
    ASSERT_EQ(headless.messages().size(), 1u);
    EXPECT_EQ(headless.messages()[0].text, "Die Datei\n" + second + "\nwurde nicht gefunden.");
    EXPECT_EQ(model().ObjectCount, 6);
}

// ----- dropped files -----

TEST_F(MainWindowTest, DroppedProjectFilesOpenInTheOrderDropped) {
    const std::string first = CopyFixture("project_keil.kvp", QStringLiteral("eins.kvp"));
    const std::string second = CopyFixture("project_keil.kvp", QStringLiteral("ZWEI.KVP"));
    const std::string other = WriteFile(QStringLiteral("bild.png"), "no project");
    MainWindow window;
    // The picture lies between the two projects to show that a foreign file is passed over without
    // a message and does not stop the files after it. The capital ending of the second project is
    // accepted.
    Drop(window, {first, other, second});
    EXPECT_EQ(model().ObjectCount, 6);
    // The caption names the first file, which met the empty project.
    EXPECT_EQ(window.windowTitle().toStdString(), first);
    // The caption shows the first file, but no file name is recorded. The caption is therefore no
    // proof that the project has a file to be saved to.
    EXPECT_TRUE(model().ProjectFileName.empty());
    EXPECT_EQ(model().CurrentSnapshotIndex, 2);
    EXPECT_EQ(model().ProjectModified, 1);  // two files in one project: changed against each
    const std::string folder = dir.path().toStdString() + "/";
    EXPECT_EQ(projectManagement().ProjectDirectory, folder);
    EXPECT_EQ(projectManagement().ProjectSaveDirectory, folder);
    EXPECT_EQ(projectManagement().ObjectSaveDirectory, folder);
    ASSERT_EQ(RecentCount(), 2);
    // Head first, tail last: the recent list keeps the order in which the files were opened.
    EXPECT_EQ(model().RecentProjectsHead->line, first);
    EXPECT_EQ(model().RecentProjectsTail->line, second);
    EXPECT_TRUE(headless.messages().empty());
}

TEST_F(MainWindowTest, DropOfOtherFilesDoesNothing) {
    const std::string other = WriteFile(QStringLiteral("haus.txt"), "W rot,1,Projekt\r\n");
    MainWindow window;
    Drop(window, {other});
    EXPECT_EQ(model().ProtocolHead, nullptr);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("neues Projekt"));
    EXPECT_EQ(projectManagement().ProjectDirectory, projectManagement().StartDirectory);
}

TEST_F(MainWindowTest, FailedDropLeavesTheProjectAsItWas) {
    const std::string good = CopyFixture("project_keil.kvp", QStringLiteral("gut.kvp"));
    // The length is given because a plain literal would end at the zero byte. The first line takes
    // 18 characters and CR LF, 20 in all; the four control bytes make 24 and the last CR LF 26.
    // The file thus starts with a believable line before the damaged one.
    const std::string bad =
        WriteFile(QStringLiteral("kaputt.kvp"), std::string("KEIL rot,1,Projekt\r\n\x00\x07\x1f\xff\r\n", 26));
    MainWindow window;
    window.openRecentProject(good);
    ASSERT_EQ(model().ObjectCount, 3);
    const int32_t lines = model().ProtocolLineCount;
    // Comparing the node's address as well as the line count shows that the protocol still ends in
    // the very same node. A list cut back too far and filled up again could have the right count
    // and still fail here.
    Texte* const tail = model().ProtocolTail;

    Drop(window, {bad});
    EXPECT_NE(model().ErrorText.find("beschädigt"), std::string::npos) << model().ErrorText;
    EXPECT_EQ(model().ObjectCount, 3);
    EXPECT_EQ(model().ProtocolLineCount, lines);
    EXPECT_EQ(model().ProtocolTail, tail);
    EXPECT_EQ(model().ProjectFileName, good);
    EXPECT_EQ(window.windowTitle().toStdString(), good);
    // The damaged file must not enter the recent list, which still holds just the good one.
    EXPECT_EQ(RecentCount(), 1);
}

TEST_F(MainWindowTest, NothingIsDroppedInWhileTheProtocolRuns) {
    const std::string project = CopyFixture("project_keil.kvp", QStringLiteral("spaet.kvp"));
    MainWindow window;
    // Zero stands for a protocol run in progress. The flag is global, so it is set back to 1
    // directly after the drop, before anything is checked.
    regenerate().DrawingIdle = 0;
    Drop(window, {project});
    regenerate().DrawingIdle = 1;
    EXPECT_EQ(model().ProtocolHead, nullptr);
}

// ----- the end of the program -----

TEST_F(MainWindowTest, CancelOnTheSaveQuestionKeepsTheProgramRunning) {
    MainWindow window;
    QtUi qtUi(window);
    setUi(&qtUi);
    ShowAndActivate(window);
    MakeChangedProject();
    // close() waits in the question's own event loop, so the key has to be arranged beforehand.
    // The timer fires inside that loop, when the dialog is open to receive it.
    QTimer::singleShot(20, [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(qtUi.yesNoDialog(), &esc);
    });
    // close() returns false when the window refuses the close event. Cancel must leave things as
    // they were: window visible, ProgramClosing 0, the protocol kept and no settings file written.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.ProgramClosing, 0);
    EXPECT_EQ(qtUi.yesNoDialog()->questionLabel->text(), QStringLiteral("Geändertes Projekt\nspeichern?"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(SettingsFilePath(window.SettingsDirectory))));
    EXPECT_NE(model().ProtocolHead, nullptr);

    // No leaves without saving; the settings are written.
    QTimer::singleShot(20, [&] { qtUi.yesNoDialog()->noButton->click(); });
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.ProgramClosing, 1);
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextFileLines(SettingsFilePath(window.SettingsDirectory), lines));
    // Only the start of the first line is checked, since the number after "zeit=" depends on how
    // long the window was in use.
    EXPECT_EQ(lines.at(0).rfind("zeit=", 0), 0u);
    setUi(&headless);
}

TEST_F(MainWindowTest, YesSavesUnderTheChosenNameBeforeTheEnd) {
    MainWindow window;
    ShowAndActivate(window);
    MakeChangedProject();
    const std::string target = QDir(dir.path()).filePath(QStringLiteral("haus.kvp")).toStdString();
    std::vector<SaveFileRequest> requests;
    // Stands in for the file dialog and records each request, so that the test can check title and
    // filter as well as the number of times it was asked.
    window.chooseSaveFile = [&](const SaveFileRequest& request) -> std::optional<std::string> {
        requests.push_back(request);
        return target;
    };
    // The answer has to be queued before close(), which asks its question and reads the answer
    // within the call.
    headless.queueAnswer(Answer::Yes);
    EXPECT_TRUE(window.close());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "PROJEKT speichern");
    EXPECT_EQ(requests[0].filter, "Datei(*.kvp)");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(target)));
    EXPECT_EQ(model().ProjectFileName, target);
    EXPECT_EQ(window.windowTitle().toStdString(), target);
    EXPECT_EQ(window.ProjectSaved, 1);
    EXPECT_EQ(window.ProgramClosing, 1);
}

TEST_F(MainWindowTest, UnchangedProjectEndsWithoutAQuestion) {
    MainWindow window;
    ShowAndActivate(window);
    // Fills the protocol but leaves ProjectModified alone. It is the flag that decides about the
    // question, not whether the protocol holds lines.
    test::AppendProtocolLines({"W rot,1,Projekt"});
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(headless.questions().empty());
}

TEST_F(MainWindowTest, YesWithoutASaveIsACancel) {
    MainWindow window;
    ShowAndActivate(window);
    MakeChangedProject();
    int dialogs = 0;
    // An empty result means that the file dialog was cancelled. Though the user said Yes to
    // saving, nothing was saved, so the window has to stay open or the work would be lost.
    window.chooseSaveFile = [&](const SaveFileRequest&) -> std::optional<std::string> {
        ++dialogs;
        return std::nullopt;
    };
    headless.queueAnswer(Answer::Yes);
    EXPECT_FALSE(window.close());
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.ProjectSaved, 0);

    // A file that cannot be written is no save either.
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("ordner.kvp"));
    // A folder bearing the name of a project file is a target that exists, so the overwrite
    // question comes, but that cannot be written as a file. This forces a failed save without
    // relying on file permissions.
    ASSERT_TRUE(QDir().mkpath(folder));
    window.chooseSaveFile = [&](const SaveFileRequest&) -> std::optional<std::string> {
        return folder.toStdString();
    };
    headless.clear();
    // Answers are used in the order queued: the first for saving the project, the second for
    // overwriting. Two recorded questions confirm that both were asked.
    headless.queueAnswer(Answer::Yes);  // save?
    headless.queueAnswer(Answer::Yes);  // overwrite?
    EXPECT_FALSE(window.close());
    EXPECT_EQ(headless.questions().size(), 2u);
    EXPECT_FALSE(headless.messages().empty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.ProjectSaved, 0);
    // A failed save must not clear the changed flag or take over the name, or the next close would
    // end the program without asking.
    EXPECT_EQ(model().ProjectModified, 1);
    EXPECT_TRUE(model().ProjectFileName.empty());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("neues Projekt"));
}

TEST_F(MainWindowTest, RefusedNamesBringTheSaveDialogBack) {
    const QString program = QDir(dir.path()).filePath(QStringLiteral("programm"));
    ASSERT_TRUE(QDir().mkpath(program));
    // Points the program folder at a subfolder of the test's own, so the refusal of that folder
    // can be tested without touching the real one.
    projectManagement().ProgramDirectory = program.toStdString() + "/";
    const std::string existing = WriteFile(QStringLiteral("alt.kvp"), "' alt\r\n");
    // The dialog is asked six times. The wrong ending is refused without a message; the missing
    // folder, the program folder and the dot in the name bring one message each, three in all; the
    // existing file brings the one question, answered No. The sixth request finds no answer left
    // and returns an empty result, which ends SaveProjectAs with false.
    const std::vector<std::string> answers = {
        QDir(dir.path()).filePath(QStringLiteral("haus.txt")).toStdString(),  // not a project name
        QDir(dir.path()).filePath(QStringLiteral("fehlt/haus.kvp")).toStdString(),  // a folder that is not there
        QDir(program).filePath(QStringLiteral("haus.kvp")).toStdString(),           // the program's own folder
        existing,                                                             // not to be overwritten
        QDir(dir.path()).filePath(QStringLiteral("a.b.kvp")).toStdString(),   // a reserved character
    };
    size_t asked = 0;
    std::vector<std::string> offered;
    SaveFileChooser choose = [&](const SaveFileRequest& request) -> std::optional<std::string> {
        offered.push_back(request.fileName);
        if (asked < answers.size()) return answers[asked++];
        return std::nullopt;
    };
    MakeChangedProject();
    headless.queueAnswer(Answer::No);  // overwrite?
    std::string caption = "neues Projekt";
    EXPECT_FALSE(SaveProjectAs(choose, caption));

    EXPECT_EQ(asked, answers.size());
    ASSERT_EQ(offered.size(), answers.size() + 1);
    EXPECT_EQ(offered[0], "");
    EXPECT_EQ(offered[2], answers[1]);  // a refused name is offered again
    ASSERT_EQ(headless.messages().size(), 3u);
    EXPECT_EQ(headless.messages()[0].text, QDir(dir.path()).filePath(QStringLiteral("fehlt")).toStdString() + "/\n" +
                                               MessageText(265));
    EXPECT_EQ(headless.messages()[1].text, program.toStdString() + "/\n" + MessageText(265));
    EXPECT_EQ(headless.messages()[2].text, "Sonderzeichen . im Dateinamen\nnicht erlaubt");
    ASSERT_EQ(headless.questions().size(), 1u);
    EXPECT_EQ(headless.questions()[0], existing + "\ngibt es schon. Überschreiben?");
    EXPECT_EQ(caption, "neues Projekt");
    EXPECT_EQ(model().ProjectModified, 1);
    std::vector<std::string> kept;
    ASSERT_TRUE(ReadTextFileLines(existing, kept));
    // Reading by lines removes the CR LF, so the kept file gives back just its one line and was
    // not overwritten.
    EXPECT_EQ(kept, std::vector<std::string>{"' alt"});
}

TEST_F(MainWindowTest, CloseDuringAProtocolRunStopsTheRunAndClosesAfterIt) {
    MainWindow window;
    ShowAndActivate(window);
    regenerate().DrawingIdle = 0;
    // The close is refused for now, but it records Esc as the last key, as if the user had asked
    // the run to stop, and the wish to close is remembered.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(model().LastKey, EscKey);
    EXPECT_EQ(window.ProgramClosing, 0);
    regenerate().DrawingIdle = 1;
    // No second close() is called. Once the run is over, the window closes by itself within these
    // 150 milliseconds.
    test::ProcessEventsFor(150);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.ProgramClosing, 1);
}

TEST_F(MainWindowTest, MinimisingEndsAStretchOfUse) {
    MainWindow window;
    ShowAndActivate(window);
    EXPECT_TRUE(window.Usage.running());
    // The usage clock stops when the window is minimised and starts again when it is restored, so
    // the time spent minimised does not count as use.
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(window.Usage.running());
    window.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(window.Usage.running());
}

// ----- resizing -----

TEST_F(MainWindowTest, ResizeIsNoRightClick) {
    ASSERT_TRUE(test::RunProtocolLines({"W rot,1,Projekt"}));
    MainWindow window;
    ShowAndActivate(window);
    RegenerateScene(nullptr);
    // These values are set after the drawing and LastKey is set to 0, so that any view change or
    // key caused by the resize shows up in the checks below. An open popup menu would mean that
    // the resize was taken for a right click.
    view().ViewLongitude = 50;
    view().ViewLatitude = 10;
    view().ZoomFactor = 2;
    model().LastKey = 0;
    window.resize(window.width() - 40, window.height() - 30);
    test::ProcessEventsFor(20);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(view().ViewLongitude, 50);
    EXPECT_EQ(view().ViewLatitude, 10);
    EXPECT_EQ(view().ZoomFactor, 2);
    EXPECT_EQ(model().LastKey, 0);
    EXPECT_TRUE(headless.messages().empty());
}

TEST_F(MainWindowTest, DrawingAreaKeepsAHundredPixels) {
    MainWindow window;
    window.show();
    // Asks for less than the window may take. The drawing area's own lower limit of 100 pixels
    // each way has to win over the requested size.
    window.resize(50, 50);
    test::ProcessEventsFor(20);
    EXPECT_GE(window.drawingArea->width(), 100);
    EXPECT_GE(window.drawingArea->height(), 100);
}

// ----- language -----

TEST_F(MainWindowTest, LanguageSwitchChangesCaptionMenusAndStatusLine) {
    MainWindow window;
    QAction* german = window.menuItem(CommandId::German);
    QAction* english = window.menuItem(CommandId::English);
    ASSERT_TRUE(german && english);
    EXPECT_TRUE(german->isChecked());
    EXPECT_EQ(window.menu(CommandId::FileMenu)->title(), QStringLiteral("&Datei"));

    // Language 0 is English and 1 is German. The trigger goes the way of a real click, so menus,
    // ticks, caption and status line have to follow without any further call.
    english->trigger();
    EXPECT_EQ(prefs().CurrentLanguage, 0);
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(german->isChecked());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("new project"));
    EXPECT_EQ(window.menu(CommandId::FileMenu)->title(), QStringLiteral("&File"));
    EXPECT_EQ(window.menu(CommandId::OptionsMenu)->title(), QStringLiteral("&Options"));
    EXPECT_EQ(window.menu(CommandId::ExportMenu)->title(), QStringLiteral("E&xport"));
    EXPECT_EQ(window.menuItem(CommandId::NewProject)->text(), QStringLiteral("&New project"));
    EXPECT_EQ(window.menuItem(CommandId::Exit)->text(), QStringLiteral("&Exit"));
    EXPECT_EQ(window.menuItem(CommandId::ExportMetafile)->text(), QStringLiteral("Meta&file (EMF)"));
    EXPECT_EQ(german->text(), QStringLiteral("&German"));
    EXPECT_EQ(window.menuItem(CommandId::Help)->text(), QStringLiteral("&Help"));
    EXPECT_EQ(window.statusLabel->text().toStdString(), NoObjectsStatusText());

    // Triggering a checkable action that is already ticked would normally untick it, which would
    // leave neither language marked.
    english->trigger();  // English again: nothing changes, the tick stays
    EXPECT_TRUE(english->isChecked());

    // A caption that names a file is not a text to translate. Switching back to German changes the
    // menus but leaves this path, while the caption of a new project is translated.
    window.setWindowTitle(QStringLiteral("/home/a/haus.kvp"));
    german->trigger();
    EXPECT_EQ(prefs().CurrentLanguage, 1);
    EXPECT_TRUE(german->isChecked());
    EXPECT_FALSE(english->isChecked());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("/home/a/haus.kvp"));
    EXPECT_EQ(window.menu(CommandId::FileMenu)->title(), QStringLiteral("&Datei"));
    EXPECT_EQ(window.menuItem(CommandId::NewProject)->text(), QStringLiteral("&Neu beginnen"));
    EXPECT_EQ(window.menu(CommandId::ViewMenu)->title(), QStringLiteral("&Ansicht"));
    EXPECT_EQ(window.statusLabel->text().toStdString(), NoObjectsStatusText());
}

TEST_F(MainWindowTest, MenuBarHoldsTheTenMenusInOrder) {
    MainWindow window;
    QStringList names;
    // Compares object names, not titles, so the order is checked independently of the language and
    // of the shortcut marks.
    for (QAction* action : window.menuBar()->actions()) names << action->menu()->objectName();
    QStringList expected;
    for (CommandId id : {CommandId::FileMenu, CommandId::EditMenu, CommandId::Objects2DMenu, CommandId::Objects3DMenu,
                         CommandId::TransformMenu, CommandId::ModellingMenu, CommandId::ViewMenu,
                         CommandId::OptionsMenu, CommandId::VrmlAndSlidesMenu, CommandId::HelpMenu})
        expected << ControlName(id);
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(window.menuItem(CommandId::Exit)->isEnabled());
    // Printing has its menu item but is greyed out in a fresh window, in contrast to Exit just
    // above.
    EXPECT_FALSE(window.menuItem(CommandId::PrintDrawing)->isEnabled());
}

TEST_F(MainWindowTest, NewProjectShowsItsCaptionInTheCurrentLanguage) {
    MainWindow window;
    QtUi qtUi(window);
    // NewProject() is a free function that knows no window; the caption reaches this one through
    // the installed ui. With the headless ui the title would keep the old path.
    setUi(&qtUi);
    window.setWindowTitle(QStringLiteral("/home/a/haus.kvp"));
    NewProject();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("neues Projekt"));
    // The language is set directly and not through the menu, so nothing redraws the caption until
    // NewProject() builds it anew in the language then in force.
    prefs().CurrentLanguage = 0;
    NewProject();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("new project"));
    setUi(&headless);
}

// ----- help -----

TEST(HelpPagesTest, PagesOfBothLanguagesBelowTheHelpFolder) {
    EXPECT_EQ(HelpPageFor("/opt/kiv/", 1).page, "/opt/kiv/KIVhtml/kivinfo.html");
    // A folder without its final slash gets one, so both spellings lead to the same place. An
    // empty folder leads to ../KIVhtml/ instead, relative to the current directory.
    EXPECT_EQ(HelpPageFor("/opt/kiv", 0).page, "/opt/kiv/KIVhtml/kivinfoen.html");
    EXPECT_EQ(HelpPageFor("", 1).folder, "../KIVhtml/");
    EXPECT_EQ(HelpPageFor("", 1).page, "../KIVhtml/kivinfo.html");
}

TEST(HelpPagesTest, MessagesNameFoldersTheWayThisSystemWritesThem) {
    for (const int32_t language : {0, 1}) {
        // Checks the three texts for both languages, with an empty program folder and with one
        // lacking its final slash, so that no way of putting the path together brings in a
        // backslash.
        for (const std::string& text : {HelpPageMissingText(HelpPageFor("", language), language),
                                        HelpPageMissingText(HelpPageFor("/opt/kiv", language), language),
                                        std::string(ChooseHtmlFolderText[language == 0 ? 0 : 1])}) {
            EXPECT_EQ(text.find('\\'), std::string::npos) << text;
            EXPECT_NE(text.find("KIVhtml/"), std::string::npos) << text;
        }
    }
}

TEST_F(MainWindowTest, HelpPageGoesToTheDesktopAsAFile) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("KIVhtml")));
    WriteFile(QStringLiteral("KIVhtml/kivinfo.html"), "<html></html>");
    const std::string folder = dir.path().toStdString() + "/";
    EXPECT_EQ(FindHtmlDirectory(folder, 1), folder);
    // Only the German page was written, so the search for English finds nothing and returns an
    // empty string. The folder's existence alone is not enough; the page of the asked language has
    // to be there.
    EXPECT_EQ(FindHtmlDirectory(folder, 0), "");

    UrlRecorder recorder;
    // From here on, file addresses go to the recorder instead of starting a browser. The
    // registration holds for the whole program, so it is undone further down, before the recorder
    // is destroyed.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    MainWindow window;
    projectManagement().HtmlDirectory = folder;
    window.showHelp();
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls[0], QUrl::fromLocalFile(QString::fromStdString(folder + "KIVhtml/kivinfo.html")));
    EXPECT_TRUE(headless.messages().empty());

    prefs().CurrentLanguage = 0;  // no English page there
    window.showHelp();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Still one address: the missing English page is noticed before anything is handed to the
    // desktop, and the user gets a message naming folder and file.
    EXPECT_EQ(recorder.urls.size(), 1);
    ASSERT_EQ(headless.messages().size(), 1u);
    EXPECT_EQ(headless.messages()[0].text, "Path " + folder + "KIVhtml/ or\nfile " + folder +
                                               "KIVhtml/kivinfoen.html does not exist\nor no browser installed.\n"
                                               "go to: Directory for helps in folder ../KIVhtml/");
}

TEST_F(MainWindowTest, HelpFolderIsChosenOrFallsBackToTheProgramFolder) {
    MainWindow window;
    window.chooseFolder = [&](const std::string&) -> std::optional<std::string> { return dir.path().toStdString(); };
    window.chooseHelpFolder();
    // The chooser returns the path without a final slash, and the stored folder has one. Code that
    // joins folder and file name by plain addition relies on that.
    EXPECT_EQ(projectManagement().HtmlDirectory, dir.path().toStdString() + "/");
    ASSERT_EQ(headless.messages().size(), 1u);
    EXPECT_EQ(headless.messages()[0].text, "Pfad für  KIVhtml/ festlegen.\nStandard: Programmverzeichnis.");
    // Cancelling does not keep the folder chosen before; it sets the program folder again. The
    // first choice above makes this visible, since the value has to change.
    window.chooseFolder = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    window.chooseHelpFolder();
    EXPECT_EQ(projectManagement().HtmlDirectory, projectManagement().ProgramDirectory);
}

}  // namespace
}  // namespace kiv

#include "main_window_test.moc"

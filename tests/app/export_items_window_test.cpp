// The export menu's pictures, metafiles, clipboard picture, STL file and slide:
// each written where the save dialog (or folder choice) says, read back by an
// independent reader, and a failed write leaves the file that was there.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "app/drawing_area.h"
#include "app/export_window_fixture.h"
#include "app/metafile_export_commands.h"
#include "app/picture_export_commands.h"
#include "app/slide_commands.h"
#include "app/stl_export_commands.h"
#include "commands/command_id.h"
#include "commands/last_command.h"
#include "core/message_catalogue.h"
#include "core/preferences.h"
#include "display/slide_files.h"
#include "display/view_drag.h"
#include "display/view_state.h"
#include "protocol/project_management.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

// Tests reach an export in two ways: through its menu item with Trigger, which covers the wiring
// of the window, or by calling the export function with the chooser, which also gives the return
// value to check. Either way the names come from the queued answers and each question asked is
// kept in requests.
class ExportItemsWindowTest : public test::ExportWindowTest {
protected:
    void Trigger(CommandId item) {
        // The enabled state is only current after this refresh, and triggering a disabled QAction
        // does nothing, so the assertion below stops a silent no-op. It returns from Trigger
        // alone; the calling test goes on.
        window->updateMenuState();
        QAction* action = window->menuItem(item);
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        test::ProcessEventsFor(60);
    }
};

// Compares each pixel with the top left one, so an evenly filled picture gives false: a blank
// canvas of the right size does not pass as a drawing. The image needs at least one pixel, which
// is why callers rule out a null image first.
bool HasTwoColours(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first) return true;
    return false;
}

// An enhanced metafile starts with its header record, " EMF" at byte 40.
bool IsEnhancedMetafile(const std::string& bytes) {
    // The size test comes first because compare throws when its start lies beyond the end of the
    // string. The leading 1 is the low byte of the header record's type.
    return bytes.size() > 44 && bytes[0] == 1 && bytes.compare(40, 4, " EMF") == 0;
}

// The extension serves three times: in the file name, as the expected default suffix, and so as
// the format Qt reads back.
struct PictureRow {
    CommandId item;
    const char* extension;
    const char* title;
};

// A name of another kind brings the dialog again; the picture is the drawing
// at its size, and the picture folder follows the file.
TEST_F(ExportItemsWindowTest, EachPictureItemWritesTheDrawing) {
    prefs().CurrentLanguage = 1;
    const QSize drawing = window->drawingArea->drawingImage().size();
    const std::vector<PictureRow> rows = {{CommandId::ExportBitmap, "bmp", "Zeichnung exportieren (BMP)"},
                                          {CommandId::ExportJpeg, "jpg", "Zeichnung exportieren (JPG)"},
                                          {CommandId::ExportPng, "png", "Zeichnung exportieren (PNG)"}};
    for (const PictureRow& row : rows) {
        SCOPED_TRACE(row.item);
        requests.clear();
        // Set again for each row, since every export must leave it at 0; set once before the loop,
        // it would prove this for the first item only.
        drawingInput().ShadedView = 1;
        const std::string file = Path(std::string("drawing.") + row.extension);
        // The first name has the wrong ending, so two requests are expected, and the second must
        // offer the refused name again.
        answers = {Path("drawing.txt"), file};
        Trigger(row.item);
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[0].title, row.title);
        EXPECT_EQ(requests[0].defaultSuffix, row.extension);
        EXPECT_EQ(requests[1].fileName, Path("drawing.txt"));
        const QImage read(QString::fromStdString(file));
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.size(), drawing);
        EXPECT_TRUE(HasTwoColours(read));
        EXPECT_EQ(projectManagement().PictureDirectory, FolderOfFile(file));
        EXPECT_EQ(drawingInput().ShadedView, 0);
    }
    EXPECT_FALSE(fs::exists(Path("drawing.txt")));
}

TEST_F(ExportItemsWindowTest, AFailedPictureWriteKeepsTheOldFileAndSaysSo) {
    const std::string file = Path("drawing.png");
    Write(file, "old picture");
    answers = {file};
    headless.queueAnswer(Answer::Yes);  // replace it
    // A null image has nothing to encode, so the write fails although replacing was agreed to. The
    // old bytes must survive that.
    EXPECT_FALSE(ExportDrawingPicture(PictureKind::Png, QImage(), chooser));
    EXPECT_EQ(Bytes(file), "old picture");
    EXPECT_TRUE(Shown(MessageText(2)));

    // The message names the file and the system's cause.
    const std::string folder = Path("ordner.png");
    // A directory bearing the file's name exists, so the replace question comes, but no file can
    // take its place. This fails whatever rights the test runs with.
    fs::create_directory(folder);
    answers = {folder};
    headless.queueAnswer(Answer::Yes);
    EXPECT_FALSE(ExportDrawingPicture(PictureKind::Png, window->drawingArea->drawingImage(), chooser));
    EXPECT_TRUE(Shown(MessageText(2) + "\n" + folder + "\nIs a directory"));
    EXPECT_TRUE(fs::is_directory(folder));
}

// The first answer lies in the program folder and is refused, the second is accepted, so the
// export still returns true. The cube has 6 faces of 2 triangles each; with an 80-byte header, a
// 4-byte count and 50 bytes per triangle the file has 84 + 600 = 684 bytes.
TEST_F(ExportItemsWindowTest, TheProgramFolderIsRefusedAndTheDialogComesAgain) {
    QTemporaryDir program;
    projectManagement().ProgramDirectory = program.path().toStdString() + "/";
    answers = {program.path().toStdString() + "/model.stl", Path("model.stl")};
    EXPECT_TRUE(ExportModelAsStl(chooser));
    EXPECT_TRUE(Shown(MessageText(265)));
    EXPECT_FALSE(fs::exists(program.path().toStdString() + "/model.stl"));
    // The unit cube as twelve triangles of a binary STL file.
    EXPECT_EQ(fs::file_size(Path("model.stl")), 84u + 50u * 12u);
    // No menu item was triggered here, so the export function itself must have recorded the
    // command.
    EXPECT_EQ(lastCommand().LastMenuItem, CommandId::ExportStl);
    EXPECT_EQ(projectManagement().VrmlDirectory, FolderOfFile(Path("model.stl")));
}

TEST_F(ExportItemsWindowTest, TheMetafileItemWritesAnEnhancedMetafile) {
    const std::string file = Path("drawing.emf");
    answers = {file};
    Trigger(CommandId::ExportMetafile);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].defaultSuffix, "emf");
    EXPECT_TRUE(IsEnhancedMetafile(Bytes(file)));
    EXPECT_EQ(projectManagement().MetafileDirectory, FolderOfFile(file));
}

// A name that cannot be written is named in the message, and the dialog comes
// again; what had that name stays.
TEST_F(ExportItemsWindowTest, AMetafileThatCannotBeWrittenBringsTheDialogAgain) {
    const std::string blocked = Path("blocked.wmf");
    fs::create_directory(blocked);
    answers = {blocked, Path("drawing.wmf")};
    // One Yes is enough: only the blocked name exists already, the second name is new.
    headless.queueAnswer(Answer::Yes);
    EXPECT_TRUE(ExportDrawingMetafile(false, chooser));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].defaultSuffix, "wmf");
    EXPECT_TRUE(Shown(MessageText(3) + blocked));
    EXPECT_TRUE(fs::is_directory(blocked));
    const std::string bytes = Bytes(Path("drawing.wmf"));
    // A placeable Windows metafile begins with its key 0x9AC6CDD7.
    ASSERT_GT(bytes.size(), 4u);
    // The key is stored low byte first, hence D7 CD C6 9A. The explicit length takes exactly four
    // bytes.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xD7\xCD\xC6\x9A", 4));
}

// With a zero extent the export gives up before any name is asked for, and the clipboard copy
// fails too.
TEST_F(ExportItemsWindowTest, ADrawingWithoutExtentGivesNoMetafile) {
    view().ImageWidth = 0;
    view().ImageHeight = 0;
    EXPECT_FALSE(ExportDrawingMetafile(true, chooser));
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(CopyDrawingMetafileToClipboard(*window));
    EXPECT_TRUE(Shown(CurrentText(NoMetafileExtentText)));
}

TEST_F(ExportItemsWindowTest, TheClipboardGetsTheMetafileAndThePicture) {
    // Emptied first, so that what is read below can only come from this command. The mime data
    // belongs to the clipboard and is not deleted here.
    QGuiApplication::clipboard()->clear();
    Trigger(CommandId::CopyDrawingToClipboard);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QByteArray metafile = data->data(QStringLiteral("image/x-emf"));
    EXPECT_TRUE(IsEnhancedMetafile(metafile.toStdString()));
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(picture.size(), window->drawingArea->drawingImage().size());
    EXPECT_TRUE(requests.empty());
}

// The slide folder still at the program's: the folder is asked for first, the
// program's own is refused, and the slide is the next of the folder chosen.
TEST_F(ExportItemsWindowTest, TheSlideGoesToTheFolderChosenFirst) {
    QTemporaryDir program;
    const std::string programFolder = program.path().toStdString() + "/";
    projectManagement().ProgramDirectory = programFolder;
    // A slide folder equal to the program's counts as not chosen yet, which is what brings up the
    // folder question.
    projectManagement().SlideDirectory = programFolder;
    // With BILD4 present the new slide must be BILD5: the free lower numbers are not filled, and
    // the older slide is not overwritten.
    Write(Path("BILD4"), "an older slide");
    std::vector<std::string> folders = {programFolder, folder.path().toStdString()};
    // Holds folders by reference, so it may only be called while this test runs. Once the list is
    // empty it declines, which keeps a repeated question from going on for ever.
    window->chooseFolder = [&folders](const std::string&) -> std::optional<std::string> {
        if (folders.empty()) return std::nullopt;
        const std::string next = folders.front();
        folders.erase(folders.begin());
        return next;
    };
    Trigger(CommandId::SaveSlide);
    EXPECT_TRUE(Shown(MessageText(265)));
    // The folder was answered without a closing slash and is stored with one.
    EXPECT_EQ(projectManagement().SlideDirectory, folder.path().toStdString() + "/");
    EXPECT_EQ(Bytes(Path("BILD4")), "an older slide");
    ASSERT_TRUE(fs::exists(Path("BILD5")));
    int32_t palette = 0;
    // Reading back reports through the model: error code 0 and a display list that is not empty
    // mean the slide was readable.
    ReadSlideFile(Path("BILD5"), palette);
    EXPECT_EQ(model().ErrorCode, 0);
    EXPECT_NE(model().DisplayListHead, nullptr);
}

TEST_F(ExportItemsWindowTest, DecliningTheSlideFolderSavesNothing) {
    QTemporaryDir program;
    projectManagement().ProgramDirectory = program.path().toStdString() + "/";
    // An empty slide folder also leads to the question. After declining, the setting holds the
    // program folder, yet no file may have been written there.
    projectManagement().SlideDirectory.clear();
    EXPECT_FALSE(SaveDrawingAsSlide([](const std::string&) { return std::nullopt; }));
    EXPECT_EQ(projectManagement().SlideDirectory, projectManagement().ProgramDirectory);
    EXPECT_TRUE(QDir(program.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace kiv

// The slide menu's show items in the main window: slides saved from the cube
// shown one after the other, a damaged slide and an empty folder reported,
// the start position asked first, and the model's drawing back afterwards.

#include "app/slide_show_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "app/drawing_area.h"
#include "app/export_window_fixture.h"
#include "app/slide_commands.h"
#include "commands/command_id.h"
#include "commands/last_command.h"
#include "core/message_catalogue.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/display_segments.h"
#include "display/view_state.h"
#include "export/slide_show.h"
#include "protocol/project_management.h"
#include "ui/display/windows_colour.h"
#include "ui/export/slide_show_window.h"
#include "ui/export/slide_start_dialog.h"

namespace kiv {
namespace {

class SlideShowCommandsTest : public test::ExportWindowTest {
protected:
    void SetUp() override {
        ExportWindowTest::SetUp();
        projectManagement().ProgramDirectory = program.path().toStdString() + "/";
        projectManagement().SlideDirectory = folder.path().toStdString() + "/";
        QApplication::processEvents();  // the window's last layout, so that every slide is drawn at one size
    }
    void Trigger(CommandId item) {
        window->updateMenuState();
        QAction* action = window->menuItem(item);
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        test::ProcessEventsFor(60);
    }
    // Acts on the modal window of the type once it shows; closes any modal
    // window that never turns into it, so that a test fails instead of hanging.
    template <class Window> static void WhenShown(std::function<void(Window*)> act) {
        auto* poll = new QTimer;
        auto ticks = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, [poll, ticks, act] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* shown = qobject_cast<Window*>(modal)) {
                poll->deleteLater();
                poll->stop();
                act(shown);
            } else if (++*ticks > 1000) {
                poll->deleteLater();
                poll->stop();
                ADD_FAILURE() << "the window did not show";
                if (modal) modal->close();
            }
        });
        poll->start(10);
    }
    int BackgroundPixels() const {
        const QImage& image = window->drawingArea->drawingImage();
        const QRgb background = ColourFromWindowsValue(prefs().BackgroundColour).rgb();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == background;
        return count;
    }
    // The pixels of the drawing outside the box around the slide's lines, and
    // inside it, each with those still background, and inside those painted.
    struct AroundOutline {
        int outside = 0, outsideBackground = 0, inside = 0, insidePainted = 0;
    };
    AroundOutline PixelsAroundOutline() const {
        const QImage& image = window->drawingArea->drawingImage();
        QRectF box;
        for (const DeviceSegment& s : VisibleDisplaySegments(image.width(), image.height(), {}))
            box |= QRectF(QPointF(double(s.from.x), double(s.from.y)), QPointF(double(s.to.x), double(s.to.y)))
                       .normalized();
        const QRect outline = box.toAlignedRect().adjusted(-2, -2, 2, 2);
        const QRgb background = ColourFromWindowsValue(prefs().BackgroundColour).rgb();
        const QRgb black = qRgb(0, 0, 0);
        AroundOutline counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (!outline.contains(x, y)) {
                    ++counts.outside;
                    counts.outsideBackground += pixel == background;
                } else {
                    ++counts.inside;
                    counts.insidePainted += pixel != background && pixel != black;
                }
            }
        return counts;
    }
    void ShadeAndSaveSlide() {
        Trigger(CommandId::Shade);
        ASSERT_GT(model().FillPointCount, 0);
        ASSERT_TRUE(SaveDrawingAsSlide(nullptr));
    }
    int AllPixels() const {
        const QImage& image = window->drawingArea->drawingImage();
        return image.width() * image.height();
    }

    QTemporaryDir program;
};

TEST_F(SlideShowCommandsTest, SlidesShowInTurnAndTheModelComesBack) {
    ShadeAndSaveSlide();
    ShadeAndSaveSlide();
    Write(Path("BILD3"), "200.0 100.0 x\n");
    prefs().CurrentLineWidth = 3;
    headless.clear();
    std::vector<QString> captions;
    std::vector<int> drawn;
    AroundOutline first;
    WhenShown<SlideShowWindow>([&](SlideShowWindow* control) {
        first = PixelsAroundOutline();
        for (int i = 0; i < 3; ++i) {
            captions.push_back(control->windowTitle());
            drawn.push_back(AllPixels() - BackgroundPixels());
            QTest::keyClick(control, Qt::Key_Plus);
        }
        QTest::keyClick(control, Qt::Key_Escape);
    });
    Trigger(CommandId::StartSlideShow);
    EXPECT_EQ(captions, (std::vector<QString>{"Dia Nr. 1", "Dia Nr. 2", "Dia Nr. 3"}));
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_GT(drawn[0], 500);  // the cube's shaded slide
    EXPECT_EQ(drawn[1], drawn[0]);
    // The fills stay inside the cube's faces: a fill seeded outside them floods the background.
    ASSERT_GT(first.outside, 0);
    ASSERT_GT(first.inside, 0);
    EXPECT_GT(first.outsideBackground, first.outside * 99 / 100);
    EXPECT_GT(first.insidePainted, first.inside / 3);
    EXPECT_EQ(drawn[2], 0);  // nothing of the damaged slide
    ASSERT_EQ(headless.messages().size(), 1u);
    EXPECT_EQ(headless.messages()[0].text, "Fehler bei Bilddatei  \n" + Path("BILD3") + ".");
    EXPECT_EQ(lastCommand().LastMenuItem, CommandId::StartSlideShow);
    EXPECT_EQ(slideShowSettings().StartSlide, 1);
    EXPECT_EQ(prefs().CurrentLineWidth, 3);
    EXPECT_GT(model().DisplayListCount, 0);  // the cube drawn again
    EXPECT_GT(AllPixels() - BackgroundPixels(), 500);
}

// A new size of the main window leaves the slide on show; the model comes back
// at the new size when the show ends.
TEST_F(SlideShowCommandsTest, ResizingDuringTheShowKeepsTheSlide) {
    ASSERT_TRUE(SaveDrawingAsSlide(nullptr));
    QImage before, during;
    int slideEntries = 0;
    WhenShown<SlideShowWindow>([&](SlideShowWindow* control) {
        before = window->drawingArea->drawingImage().copy();
        slideEntries = model().DisplayListCount;
        window->resize(window->width() + 80, window->height() + 60);
        test::ProcessEventsFor(200);
        during = window->drawingArea->drawingImage().copy();
        EXPECT_EQ(model().DisplayListCount, slideEntries);
        control->endButton->click();
    });
    Trigger(CommandId::StartSlideShow);
    test::ProcessEventsFor(200);
    ASSERT_FALSE(before.isNull());
    EXPECT_TRUE(during == before);
    EXPECT_EQ(window->drawingArea->drawingImage().size(), window->drawingArea->size());
    EXPECT_GT(model().DisplayListCount, 0);
    EXPECT_GT(AllPixels() - BackgroundPixels(), 500);
}

// A slide's frame sets the unit and the print scale while it is shown; the
// model's come back afterwards.
TEST_F(SlideShowCommandsTest, TheModelKeepsItsUnitAndPrintScale) {
    ASSERT_TRUE(SaveDrawingAsSlide(nullptr));
    std::string slide = Bytes(Path("BILD1"));
    const size_t third = slide.find('\n', slide.find('\n') + 1) + 1;  // the third line holds the two
    const size_t end = slide.find_first_of("\r\n", third);
    ASSERT_NE(end, std::string::npos);
    Write(Path("BILD1"), slide.replace(third, end - third, "25.0 3.0"));
    const Extended unit = view().UnitFactor, scale = view().PrintScale;
    Extended shownUnit = 0, shownScale = 0;
    WhenShown<SlideShowWindow>([&](SlideShowWindow* control) {
        shownUnit = view().UnitFactor;
        shownScale = view().PrintScale;
        control->endButton->click();
    });
    Trigger(CommandId::StartSlideShow);
    EXPECT_EQ(shownUnit, 25);
    EXPECT_EQ(shownScale, 3);
    EXPECT_EQ(view().UnitFactor, unit);
    EXPECT_EQ(view().PrintScale, scale);
    EXPECT_TRUE(headless.messages().empty());
}

TEST_F(SlideShowCommandsTest, AnEmptyFolderIsReported) {
    Trigger(CommandId::StartSlideShow);
    ASSERT_EQ(headless.messages().size(), 1u);
    EXPECT_EQ(headless.messages()[0].text, projectManagement().SlideDirectory + "\n" + MessageText(51));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_GT(model().DisplayListCount, 0);
}

TEST_F(SlideShowCommandsTest, TheShowStartsAtTheNumberAsked) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(SaveDrawingAsSlide(nullptr));
    QString caption;
    WhenShown<SlideStartDialog>([&](SlideStartDialog* dialog) {
        WhenShown<SlideShowWindow>([&](SlideShowWindow* control) {
            caption = control->windowTitle();
            control->endButton->click();
        });
        dialog->numberEdit->setText(QStringLiteral("2"));
        dialog->okButton->click();
    });
    Trigger(CommandId::StartSlideShowAt);
    EXPECT_EQ(caption, QStringLiteral("Dia Nr. 2"));
    EXPECT_EQ(slideShowSettings().StartSlide, 1);
    EXPECT_EQ(lastCommand().LastMenuItem, CommandId::StartSlideShowAt);
}

TEST_F(SlideShowCommandsTest, TheFolderItemChoosesTheSlideFolder) {
    window->chooseFolder = [](const std::string&) -> std::optional<std::string> { return "/some/where"; };
    Trigger(CommandId::SlideFolder);
    EXPECT_EQ(projectManagement().SlideDirectory, AddTrailingBackslash("/some/where"));
    window->chooseFolder = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    Trigger(CommandId::SlideFolder);
    EXPECT_EQ(projectManagement().SlideDirectory, AddTrailingBackslash("/some/where"));
}

}  // namespace
}  // namespace kiv

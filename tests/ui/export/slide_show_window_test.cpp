// The control window of a slide show, offscreen: its keys and buttons move
// through the slides, the automatic advance, the deletion,
// and the start-number dialog.

#include "ui/export/slide_show_window.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/qt_test_environment.h"
#include "app/window_test_fixture.h"
#include "ui/export/slide_start_dialog.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

// Runs the control window over a real folder holding three slide files, numbered 1, 7 and 10. The
// window works on the SlideShow the fixture owns and reports a slide it presents through a
// callback, which appends the number to shown_. The tests send keys, clicks and timer ticks and
// then compare the show's current number, the list of slides drawn and the files left on disk.
// SetUp has already presented slide 1, so shown_ starts with that entry.
class SlideShowWindowTest : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "kiv_slide_window_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // The names differ in case and the numbers have gaps; 10 must come after 7, which sorting
        // by name would not give.
        for (const char* name : {"BILD1", "bild7", "BILD10"}) std::ofstream(folder_ / name) << name;
        show_ = std::make_unique<SlideShow>(folder_.string() + "/");
        ASSERT_TRUE(show_->start(1));
        // The number is read from the show when the callback runs, so the list holds the slide
        // current at that moment.
        const auto record = [this] { shown_.push_back(show_->shown().number); };
        window_ = std::make_unique<SlideShowWindow>(nullptr, *show_, record);
        window_->presentSlide();
        window_->show();
        // The tests check visibility and send input, so the window has to be on screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void TearDown() override {
        // The window refers to the show, so it goes first; the folder is removed once neither
        // exists any more. The error code keeps a failed removal from throwing.
        window_.reset();
        show_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        WindowTest::TearDown();
    }
    int64_t Number() const { return show_->shown().number; }

    fs::path folder_;
    std::unique_ptr<SlideShow> show_;
    std::unique_ptr<SlideShowWindow> window_;
    std::vector<int64_t> shown_;
};

TEST_F(SlideShowWindowTest, KeysAndButtonsMoveThroughTheSlides) {
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Dia Nr. 1"));
    struct Step {
        int key;
        int64_t number;
    };
    // Starting from 1, plus goes to the next existing number, from 10 round to 1, and minus from 1
    // back to 10. The key 1 goes to the first slide, and Return moves on as plus does.
    for (const Step s : {Step{Qt::Key_Plus, 7}, Step{Qt::Key_Plus, 10}, Step{Qt::Key_Plus, 1}, Step{Qt::Key_Minus, 10},
                         Step{Qt::Key_1, 1}, Step{Qt::Key_Return, 7}}) {
        QTest::keyClick(window_.get(), static_cast<Qt::Key>(s.key));
        EXPECT_EQ(Number(), s.number) << s.key;
    }
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Dia Nr. 7"));
    QTest::mouseClick(window_->previousButton, Qt::LeftButton);
    EXPECT_EQ(Number(), 1);
    QTest::mouseClick(window_->firstButton, Qt::LeftButton);
    // The list begins with the slide from SetUp. The last two entries come from the two clicks:
    // first is drawn again although slide 1 was already shown.
    EXPECT_EQ(shown_, (std::vector<int64_t>{1, 7, 10, 1, 10, 1, 7, 1, 1}));
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(window_->result(), QDialog::Accepted);
    // The timer must stop with the window, or it would go on changing slides after the show has
    // ended.
    EXPECT_FALSE(window_->advanceTimer->isActive());
}

// A held key repeats as releases with presses between; only the last release,
// when the key comes up, moves on.
TEST_F(SlideShowWindowTest, AHeldKeyMovesOnce) {
    // The second argument false makes these releases and the last one marks them as repeats. Five
    // of them leave the show on slide 1.
    for (int i = 0; i < 5; ++i) QTest::simulateEvent(window_.get(), false, Qt::Key_Plus, Qt::NoModifier, "+", true);
    EXPECT_EQ(Number(), 1);
    QTest::simulateEvent(window_.get(), false, Qt::Key_Plus, Qt::NoModifier, "+", false);
    EXPECT_EQ(Number(), 7);
    EXPECT_EQ(shown_, (std::vector<int64_t>{1, 7}));
}

TEST_F(SlideShowWindowTest, TheTimerAdvancesWhileAutomaticIsTicked) {
    EXPECT_TRUE(window_->automaticBox->isChecked());
    EXPECT_EQ(window_->advanceTimer->interval(), 5000);
    EXPECT_TRUE(window_->advanceTimer->isActive());
    // Shortened from 5000 ms so that two advances fit into the time QTRY_COMPARE waits.
    window_->advanceTimer->setInterval(20);
    window_->advanceTimer->start();
    QTRY_COMPARE(Number(), 7);
    QTRY_COMPARE(Number(), 10);  // and again, by itself
    window_->automaticBox->setChecked(false);
    // Moving by hand must not start the timer again while the box is unticked.
    QTest::mouseClick(window_->nextButton, Qt::LeftButton);
    EXPECT_FALSE(window_->advanceTimer->isActive());
    // Taken after the timer has stopped, so the one entry added below can come only from ticking
    // the box.
    const size_t drawn = shown_.size();
    window_->automaticBox->setChecked(true);  // ticking moves on at once
    EXPECT_EQ(shown_.size(), drawn + 1);
    EXPECT_TRUE(window_->advanceTimer->isActive());
    QTest::mouseClick(window_->endButton, Qt::LeftButton);
    EXPECT_FALSE(window_->isVisible());
}

// The file as found is deleted at once, as the button says.
TEST_F(SlideShowWindowTest, DeletingRemovesTheShownFile) {
    QTest::keyClick(window_.get(), Qt::Key_Plus);
    ASSERT_EQ(Number(), 7);
    QTest::mouseClick(window_->deleteButton, Qt::LeftButton);
    EXPECT_FALSE(fs::exists(folder_ / "bild7"));
    EXPECT_TRUE(fs::exists(folder_ / "BILD1"));
    EXPECT_TRUE(fs::exists(folder_ / "BILD10"));
    // With 7 gone the show goes on to the next number, 10, not back to 1.
    EXPECT_EQ(Number(), 10);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Dia Nr. 10"));

    // The last slide gone, the show ends.
    for (int i = 0; i < 2; ++i) QTest::mouseClick(window_->deleteButton, Qt::LeftButton);
    // No question was put to the user for any of the three deletions.
    EXPECT_TRUE(headless.questions().empty());
    EXPECT_TRUE(fs::is_empty(folder_));
    EXPECT_FALSE(window_->isVisible());
}

// Needs no model or slide folder, as the dialog just yields a number. Empty text, a letter and a
// fraction leave it open after OK; the bar writes its value into the field, and from there 12
// becomes the start slide.
TEST(SlideStartDialog, OnlyAWholeNumberStartsTheShow) {
    SlideStartDialog dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.numberEdit->text(), QStringLiteral("0"));
    for (const char* refused : {"", "x", "2.5"}) {
        dialog.numberEdit->setText(QString::fromLatin1(refused));
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << refused;
    }
    dialog.numberBar->setValue(12);
    EXPECT_EQ(dialog.numberEdit->text(), QStringLiteral("12"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.startSlide(), 12);
}

}  // namespace
}  // namespace kiv

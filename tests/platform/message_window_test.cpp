/*
 * Checks how a text and a position become a request to the user interface, how long texts are
 * wrapped, and how questions and the status line are passed on. The signs of x and y and a leading
 * $ carry layout options, so most tests send such a call and compare the request that the headless
 * interface recorded. Some build the request or wrap the text directly, without showing anything.
 * The window state and the interface are set up before each test, since messages go to whichever
 * interface is installed.
 */
#include "platform/message_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_catalogue.h"
#include "core/preferences.h"
#include "platform/headless_ui.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class MessageWindowTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        InitialiseMessageWindow();
        setUi(&headless);
    }
    void TearDown() override {
        // The interface is a member of this fixture, so the global pointer to it must be cleared
        // before the fixture is destroyed.
        setUi(nullptr);
        ModelTest::TearDown();
    }
    // Needs at least one recorded message; back() on an empty list is undefined.
    const MessageRequest& lastMessage() const { return headless.messages().back(); }

    HeadlessUi headless;
};

// Begins with one empty line, so an empty text gives one line and a break at the end gives an
// empty last line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

// Counts the bytes that do not continue a UTF-8 character (continuation bytes have the form
// 10xxxxxx), so "ä" with its two bytes counts once.
int CountCharacters(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

TEST_F(MessageWindowTest, PlacementAndModeFollowXAndY) {
    struct Case {
        std::string text;
        int x, y;
        MessageAnchor anchor;
        MessageMode mode;
        int top;
        bool fixedPitch;
        std::string shown;
    };
    // A positive x places the window beside that position, 0 makes it modal and a negative x
    // timed, both at the main window. A negative y asks for fixed pitch, and its magnitude is the
    // top: -80 gives 80. A leading $ is removed in any case but centres only with a positive x; a
    // $ inside the text is kept.
    const std::vector<Case> cases = {
        {"beside", 500, -80, MessageAnchor::Left, MessageMode::Modeless, 80, true, "beside"},
        {"beside", 500, 80, MessageAnchor::Left, MessageMode::Modeless, 80, false, "beside"},
        {"timed", -100, 100, MessageAnchor::MainWindow, MessageMode::Timed, 100, false, "timed"},
        {"modal", 0, 100, MessageAnchor::MainWindow, MessageMode::Modal, 100, false, "modal"},
        {"$centred", 600, 40, MessageAnchor::CentredOnX, MessageMode::Modeless, 40, false, "centred"},
        {"$centred", 0, 100, MessageAnchor::MainWindow, MessageMode::Modal, 100, false, "centred"},
        {"a$b", 600, 40, MessageAnchor::Left, MessageMode::Modeless, 40, false, "a$b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        ShowMessageNear(c.text, c.x, c.y);
        const MessageRequest& r = lastMessage();
        EXPECT_EQ(r.text, c.shown);
        EXPECT_EQ(r.anchor, c.anchor);
        EXPECT_EQ(r.mode, c.mode);
        EXPECT_EQ(r.y, c.top);
        EXPECT_EQ(r.fixedPitch, c.fixedPitch);
        // At the main window x has only chosen the mode, so no position is compared.
        if (c.anchor != MessageAnchor::MainWindow) {
            EXPECT_EQ(r.x, c.x);
        }
    }
}

TEST_F(MessageWindowTest, DollarRightAlignsANumberedMessage) {
    // The same $ that centres a plain message aligns a numbered one to the right. This call only
    // builds the request, so nothing is shown.
    const MessageRequest beside = NumberedMessageRequest("$text", 600, 10);
    EXPECT_EQ(beside.anchor, MessageAnchor::RightAlignedX);
    EXPECT_EQ(beside.x, 600);
    EXPECT_EQ(beside.text, "text");
    EXPECT_EQ(NumberedMessageRequest("text", 600, 10).anchor, MessageAnchor::Left);
    EXPECT_EQ(NumberedMessageRequest("$text", -1, 10).mode, MessageMode::Timed);
    EXPECT_TRUE(NumberedMessageRequest("text", 600, -10).fixedPitch);
}

TEST_F(MessageWindowTest, NumberedMessageShowsTheCatalogueTextOfItsMagnitude) {
    // The sign of the number does not select another text: -11 shows text 11.
    ShowNumberedMessageNear(-11, 300, 20);
    ASSERT_EQ(headless.messages().size(), 1u);
    EXPECT_EQ(lastMessage().text, MessageText(11));
    EXPECT_EQ(lastMessage().anchor, MessageAnchor::Left);
    EXPECT_FALSE(lastMessage().showHint);

    // The language is looked up when the message is shown, so the change takes effect with the
    // next call.
    prefs().CurrentLanguage = 0;
    ShowNumberedMessageNear(11, 0, 100);
    EXPECT_EQ(lastMessage().text, MessageTextIn(11, 0));
    EXPECT_EQ(lastMessage().mode, MessageMode::Modal);
}

TEST_F(MessageWindowTest, EmptyTextsShowNothingAndKeepTheWindow) {
    ShowMessageNear("kept", 100, 100);
    ShowMessageNear("", 100, 100);
    // Numbers outside the catalogue, of either sign, have no text and are treated like an empty
    // one: no request is made, and the earlier message stays visible.
    ShowNumberedMessageNear(MessageCount + 5, 100, 100);
    ShowNumberedMessageNear(-(MessageCount + 5), 100, 100);
    EXPECT_EQ(headless.messages().size(), 1u);
    EXPECT_TRUE(headless.messageVisible());
}

TEST_F(MessageWindowTest, ANewMessageAndHideCloseTheOneBefore) {
    ShowMessageNear("first", 100, 100);
    EXPECT_TRUE(headless.messageVisible());
    HideMessageWindow();
    EXPECT_FALSE(headless.messageVisible());
    HideMessageWindow();  // hiding a hidden window does nothing
    EXPECT_FALSE(headless.messageVisible());
}

TEST_F(MessageWindowTest, HintOnlyWhileObjectInformationIsShown) {
    ShowMessageNear("plain", 100, 100);
    EXPECT_FALSE(lastMessage().showHint);
    // Stands for object information being shown. A plain message then carries the hint, while the
    // numbered one after it does not, although the test leaves the kind at 2.
    messageWindow().InfoContentKind = 2;
    ShowMessageNear("measured", 100, 100);
    EXPECT_TRUE(lastMessage().showHint);
    ShowNumberedMessageNear(11, 100, 100);
    EXPECT_FALSE(lastMessage().showHint);
}

TEST_F(MessageWindowTest, LongTextIsWrappedEvery81CharactersWithTwoBlanks) {
    std::string text;
    // The running alphabet makes a lost or doubled character at a break show up in the comparison.
    // The 200 characters split into 81 + 81 + 38.
    for (int i = 0; i < 200; ++i) text += static_cast<char>('a' + i % 26);
    ShowMessageNear(text, 100, 100);
    const std::vector<std::string> lines = SplitLines(lastMessage().text);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], text.substr(0, 81));
    // The two blanks come on top of the 81 characters, so a continued line can be 83 wide.
    EXPECT_EQ(lines[1], "  " + text.substr(81, 81));
    EXPECT_EQ(lines[2], "  " + text.substr(162));
}

TEST_F(MessageWindowTest, WrappingRules) {
    const std::string eighty(80, 'x');
    const std::string long200(200, 'x');
    EXPECT_EQ(WrapMessageLines(eighty), eighty);
    // 81 characters still fit on one line; the 82nd forces the break.
    EXPECT_EQ(WrapMessageLines(std::string(81, 'x')), std::string(81, 'x'));
    // A ^ at either end switches the wrapping off for the whole text, and it stays in the text.
    EXPECT_EQ(WrapMessageLines(long200 + "^"), long200 + "^");
    EXPECT_EQ(WrapMessageLines("^" + long200), "^" + long200);
    // The count starts again after every line break of the text.
    const std::string twoLines = std::string(60, 'a') + "\n" + std::string(81, 'b');
    EXPECT_EQ(WrapMessageLines(twoLines), twoLines);
    // The 60 characters before the break do not count towards the second line: its 82 characters
    // become 81 and 1.
    EXPECT_EQ(WrapMessageLines(std::string(60, 'a') + "\n" + std::string(82, 'b')),
              std::string(60, 'a') + "\n" + std::string(81, 'b') + "\n  b");
    // A break at the 81st character needs no second one.
    EXPECT_EQ(WrapMessageLines(std::string(81, 'a') + "\n" + "b"), std::string(81, 'a') + "\nb");
}

TEST_F(MessageWindowTest, WrappingCountsCharactersNotBytes) {
    std::string umlauts;
    for (int i = 0; i < 80; ++i) umlauts += "ä";  // 160 bytes, 80 characters
    EXPECT_EQ(WrapMessageLines(umlauts), umlauts);

    std::string mixed;
    // Characters of two and three bytes alternate, so a break placed by bytes would fall in the
    // wrong place or inside a character. The 100 characters split into 81 + 19.
    for (int i = 0; i < 100; ++i) mixed += (i % 2 ? "ß" : "€");
    const std::vector<std::string> lines = SplitLines(WrapMessageLines(mixed));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(CountCharacters(lines[0]), 81);
    EXPECT_EQ(lines[1].substr(0, 2), "  ");
    EXPECT_EQ(CountCharacters(lines[1]), 2 + 19);
    EXPECT_EQ(lines[0] + lines[1].substr(2), mixed);  // no character is split
}

TEST_F(MessageWindowTest, ConfirmYesNoAnswersSixSevenOrThree) {
    // The answers are used up in the order they were queued, one per question.
    headless.queueAnswer(Answer::Yes);
    headless.queueAnswer(Answer::No);
    headless.queueAnswer(Answer::Cancel);
    EXPECT_EQ(ConfirmYesNo("Clear layers ?"), ConfirmYes);
    EXPECT_EQ(ConfirmYesNo("Clear layers ?"), ConfirmNo);
    // Cancel has a result of its own, so a caller that tests only for No does not catch it.
    EXPECT_EQ(ConfirmYesNo("Clear layers ?"), ConfirmCancel);
    headless.queueAnswer(Answer::Cancel);
    // This variant returns the answer itself instead of a number.
    EXPECT_EQ(ConfirmYesNoCancel("Save changed project?"), Answer::Cancel);
    EXPECT_EQ(headless.questions().back(), "Save changed project?");
}

TEST_F(MessageWindowTest, StatusTextRoundTrips) {
    // The leading blank and the umlaut must come back unchanged, and reading the text adds no
    // entry to the history.
    SetStatusText(" wähle 1.PUNKT");
    EXPECT_EQ(GetStatusText(), " wähle 1.PUNKT");
    EXPECT_EQ(headless.statusHistory().size(), 1u);
}

}  // namespace
}  // namespace kiv

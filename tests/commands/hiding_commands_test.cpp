// Fading objects and text objects out and in, on a model built from protocol
// lines: the two faded-out counters, the double quotes that mark the faded
// lines in the protocol, and what a saved file and undo keep of them.

#include "commands/hiding_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdlib.h>

#include "commands/object_fading.h"
#include "commands/text_object_commands.h"
#include "commands/text_object_deletion.h"
#include "core/message_catalogue.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/text_object_flags.h"
#include "dialogs/protocol_text_run.h"
#include "display/undo_history.h"
#include "menus/menu_counts.h"
#include "picking/pick_scene_fixture.h"
#include "protocol/project_file_writer.h"
#include "protocol/project_files.h"
#include "protocol/project_management.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

// Objects 1 to 3 are segments, 4 and 5 text objects; two lines each.
const std::vector<std::string> Scene = {
    "STRECKE rot,1,Projekt", "  DEF(0,0,0,0,4,0)",  "STRECKE rot,1,Projekt",
    "  DEF(0,0,1,0,4,1)",    "STRECKE rot,1,Projekt", "  DEF(0,0,2,0,4,2)",
    "TEXT 0,1,Projekt",      "  DEF(0,1,5,0,0,0,0,12,Arial,abcde)",
    "TEXT 0,1,Projekt",      "  DEF(0,1,7,0,0,0,0,12,Arial,xy)"};

// Drives the fading and text-deletion commands on a fresh five-object scene and reads the result
// back from the model. Choose fills the selection list a command works from. Hidden and
// QuotedLines then read the two separate traces of fading, the objects' visible flags and the
// quotes in the protocol, which the tests compare with the counters. These helpers are public
// because the step lambdas reach them through a reference to this base class, where C++ refuses a
// test body access to protected members.
class HidingCommandsTest : public test::PickSceneTest {
protected:
    // The base fixture has to be set up before the scene is built. Language 0 matters because the
    // prompts are compared with their English wording.
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
        Build(Scene);
        // Taken after Build, so that messages shown while the scene was built do not count as a
        // refusal.
        messagesBefore = ui.messages().size();
    }

public:
    // Appends to the selection list without emptying it first. The preset flag lets a command take
    // this list as its selection, which is why the tests that use Choose queue no clicks.
    void Choose(std::initializer_list<int> numbers) {
        ModelState& m = model();
        for (const int n : numbers) AppendSelectionEntry(ObjectNumber(n), m.SelectionHead, m.SelectionTail);
        prefs().SelectionPreset = 1;
    }
    // The protocol lines that begin with a double quote, by their index.
    static std::vector<int> QuotedLines() {
        std::vector<int> quoted;
        int i = 0;
        for (const std::string& line : ProtocolTexts()) {
            if (line.starts_with('"')) quoted.push_back(i);
            ++i;
        }
        return quoted;
    }
    // Numbers count from 1 in list order, like those given to ObjectNumber. Only the visible flag
    // is read, so a wrong counter or a missing quote cannot hide behind this result.
    static std::vector<int> Hidden() {
        std::vector<int> hidden;
        int n = 1;
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) {
            if (o->visible == 0) hidden.push_back(n);
            ++n;
        }
        return hidden;
    }
    // Message 21 since the scene was built.
    bool RefusedEverything() const {
        // Starting at messagesBefore skips whatever was shown earlier, including by a previous row
        // of a case table.
        for (size_t i = messagesBefore; i < ui.messages().size(); ++i)
            if (ui.messages()[i].text == MessageText(21)) return true;
        return false;
    }
    size_t messagesBefore = 0;
protected:
    std::string TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "kiv-hiding-XXXXXX").string();
        // mkdtemp overwrites the six X in place, so the pattern must be a writable string and
        // afterwards holds the real folder name. The check is an EXPECT because ASSERT macros
        // cannot be used in a function that returns a value.
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        folders.push_back(pattern);
        return pattern;
    }
    void TearDown() override {
        std::error_code error;
        // The list of folders is not emptied, and the table tests call TearDown once per row, so a
        // folder may be removed twice. That does no harm: remove_all treats a missing path as
        // nothing to do, and with the error code it reports failures without throwing a filesystem
        // error.
        for (const std::string& folder : folders) fs::remove_all(folder, error);
        PickSceneTest::TearDown();
    }
    std::vector<std::string> folders;
};

TEST_F(HidingCommandsTest, FadingOutAndInCountsAndMarksTheLines) {
    struct Case {
        const char* name;
        std::function<void(HidingCommandsTest&)> steps;
        // The counters are disjoint: hidden counts faded segments only, hiddenTexts faded text
        // objects only.
        int hidden, hiddenTexts;
        // Object numbers start at 1, line indices at 0.
        std::vector<int> hiddenObjects, quotedLines;
        bool refused;
    };
    using T = HidingCommandsTest;
    // The two refused rows share a rule: a geometric object must stay visible. Fading segments 1
    // to 3 would leave only texts, and so would keeping text 4 alone. A refusal changes neither
    // counters, flags nor lines.
    const std::vector<Case> cases = {
        {"a segment", [](T& t) { t.Choose({1}); CmdHideObjects(); }, 1, 0, {1}, {0, 1}, false},
        {"a text counts as a text", [](T& t) { t.Choose({4}); CmdHideObjects(); }, 0, 1, {4}, {6, 7}, false},
        {"every segment is refused", [](T& t) { t.Choose({1, 2, 3}); CmdHideObjects(); }, 0, 0, {}, {}, true},
        {"the rest of a segment", [](T& t) { t.Choose({2}); CmdHideOtherObjects(); }, 2, 2, {1, 3, 4, 5},
         {0, 1, 4, 5, 6, 7, 8, 9}, false},
        {"the rest of a text alone is refused", [](T& t) { t.Choose({4}); CmdHideOtherObjects(); }, 0, 0, {}, {},
         true},
        {"every text", [](T&) { FadeTextObjects(FadeOutTexts); }, 0, 2, {4, 5}, {6, 7, 8, 9}, false},
        {"the chosen text", [](T& t) { t.Choose({5}); FadeTextObjects(FadeOutTexts); }, 0, 1, {5}, {8, 9}, false},
        {"all shown again",
         [](T& t) {
             t.Choose({1, 4});
             CmdHideObjects();
             CmdShowAllObjects();
         },
         0, 0, {}, {}, false},
        {"the texts shown, the segment stays faded",
         [](T& t) {
             t.Choose({1, 4});
             CmdHideObjects();
             FadeTextObjects(ShowAllTexts);
         },
         1, 0, {1}, {0, 1}, false},
        {"one quote goes per line",
         [](T& t) {
             t.Choose({1});
             CmdHideObjects();
             model().ProtocolHead->next->line.insert(0, 1, '"');
             ShowAllObjects();
         },
         0, 0, {}, {1}, false},
        {"hidden by the list, the lines untouched",
         [](T& t) {
             t.Choose({2, 5});
             // With false the listed objects are the ones that stay: 2 and 5 remain, while 1, 3
             // and 4 fade. This function sets flags and counters but leaves the protocol alone,
             // hence no quoted lines.
             FadeOutBySelection(false, {model().SelectionHead, model().SelectionTail});
         },
         2, 1, {1, 3, 4}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs the untouched scene. The calls stay balanced, because the framework ran
        // SetUp before the body and runs TearDown after it.
        TearDown();
        SetUp();
        c.steps(*this);
        EXPECT_EQ(model().HiddenObjectCount, c.hidden);
        EXPECT_EQ(model().HiddenTextObjectCount, c.hiddenTexts);
        EXPECT_EQ(Hidden(), c.hiddenObjects);
        EXPECT_EQ(QuotedLines(), c.quotedLines);
        EXPECT_EQ(RefusedEverything(), c.refused);
    }
}

// The two flags are independent, not opposites: with text 4 faded and text 5 shown both are 1, and
// without any text both are 0.
TEST_F(HidingCommandsTest, TextFlagsFollowTheTexts) {
    struct Case {
        const char* name;
        std::function<void(HidingCommandsTest&)> steps;
        uint8_t visible, faded;
    };
    using T = HidingCommandsTest;
    const std::vector<Case> cases = {
        {"both shown", [](T&) {}, 1, 0},
        {"one faded", [](T&) { FadeOutObject(ObjectNumber(4)); }, 1, 1},
        {"both faded", [](T&) { FadeTextObjects(FadeOutTexts); }, 0, 1},
        {"both deleted", [](T&) { DeleteTextObjects(); }, 0, 0},
        {"an empty model leaves no flag",
         [](T&) {
             FadeOutObject(ObjectNumber(4));
             // Raises the faded flag before the project is emptied, so the update after the steps
             // has a stale 1 to clear.
             UpdateTextObjectFlags();
             StartNewProject();
         },
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.steps(*this);
        UpdateTextObjectFlags();
        EXPECT_EQ(model().VisibleTextObjectExists, c.visible);
        EXPECT_EQ(model().FadedTextObjectExists, c.faded);
    }
}

TEST_F(HidingCommandsTest, TextCommandsFromThePopUpActOnTheirText) {
    // Setting PickedObject stands in for the object under the pop-up menu, so no click or key is
    // queued here.
    pick().PickedObject = ObjectNumber(4);
    FadeOutTextObjectsCommand(false);
    EXPECT_EQ(Hidden(), (std::vector<int>{4}));
    pick().PickedObject = ObjectNumber(5);
    // Text 5 is the picked one, yet text 4 is what reappears: showing is not limited to the picked
    // text.
    ShowAllTextObjectsCommand(true);
    EXPECT_EQ(Hidden(), (std::vector<int>{}));
    pick().PickedObject = ObjectNumber(5);
    FadeOutTextObjectsCommand(true);  // "fade out all" from one text's pop-up
    EXPECT_EQ(model().HiddenTextObjectCount, 2);
    FadeTextObjects(ShowAllTexts);
    pick().PickedObject = ObjectNumber(4);
    DeleteTextObjectsCommand();
    EXPECT_EQ(model().TextObjectCount, 1);
    // Only text 4 goes, taking its two lines with it: 10 - 2 = 8. The former text 5 moves up to
    // number 4, so its content is now found there.
    EXPECT_EQ(ProtocolTexts().size(), 8u);
    EXPECT_EQ(ObjectNumber(4)->textData->text, "xy");
}

TEST_F(HidingCommandsTest, PickedObjectsAreFadedWithTheirPrompt) {
    struct Case {
        const char* name;
        void (*command)();
        const char* prompt;
        std::vector<int> hidden;
    };
    const Case cases[] = {
        {"fade out", CmdHideObjects, "FADE OUT OBJECT(S): select object(s) <enter>, cancel <esc>", {2}},
        {"fade out the rest", CmdHideOtherObjects,
         "fade out the other objects: select some objects <enter>, cancel <esc>", {1, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ClickAt({0, 2, 1});  // the middle of segment 2
        // Enter ends the selection after the single click. Both inputs must be queued before the
        // command runs, because it reads them while it waits.
        ui.queueKey(PickEnterKey);
        c.command();
        EXPECT_EQ(Hidden(), c.hidden);
        const std::vector<std::string>& shown = ui.statusHistory();
        // The whole status history is searched, so the prompt need not be the last text shown.
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.prompt), shown.end());
    }
}

TEST_F(HidingCommandsTest, EnterAloneFadesEveryTextFromTheMenu) {
    // Enter without a preceding pick means all texts, whereas Enter after a click would close a
    // selection.
    ui.queueKey(PickEnterKey);
    FadeOutTextObjectsCommand(false);
    EXPECT_EQ(Hidden(), (std::vector<int>{4, 5}));
    ui.queueKey(PickEscKey);
    FadeTextObjects(ShowAllTexts);
    DeleteTextObjectsCommand();  // Esc deletes nothing
    EXPECT_EQ(model().TextObjectCount, 2);
}

// Segment 1 is not a text, yet it must be visible again at the end, since the command shows every
// faded object before it deletes. Three segments with two lines each leave 6 lines.
TEST_F(HidingCommandsTest, DeletingAllTextsShowsTheRestFirst) {
    FadeOutObject(ObjectNumber(1));
    FadeOutObject(ObjectNumber(5));
    CmdDeleteAllTextObjects();
    EXPECT_EQ(model().TextObjectCount, 0);
    EXPECT_EQ(model().ObjectCount, 3);
    EXPECT_EQ(Hidden(), (std::vector<int>{}));
    EXPECT_EQ(QuotedLines(), (std::vector<int>{}));
    EXPECT_EQ(ProtocolTexts().size(), 6u);
}

// A full run skips the marked lines, so the faded segment is not built; the
// menu still offers to show it, and showing builds it again.
TEST_F(HidingCommandsTest, ObjectsAFullRunLeftUnbuiltComeBackWhenAllAreShown) {
    Choose({1});
    CmdHideObjects();
    ASSERT_TRUE(RerunWholeProtocol());
    EXPECT_EQ(model().ObjectCount, 2);
    // The counter covers built objects only, so it drops to 0 although segment 1 is still marked
    // in the protocol. The menu therefore needs the separate unbuiltFaded flag to know there is
    // something to show.
    EXPECT_EQ(model().HiddenObjectCount, 0);
    EXPECT_TRUE(CountForMenus(false, false).unbuiltFaded);
    CmdShowAllObjects();
    EXPECT_EQ(model().ObjectCount, 3);
    EXPECT_EQ(model().TextObjectCount, 2);
    EXPECT_EQ(QuotedLines(), (std::vector<int>{}));
    EXPECT_FALSE(CountForMenus(false, false).unbuiltFaded);
}

TEST_F(HidingCommandsTest, NoTextGoesWhileNoGeometricObjectIsShown) {
    // FadeOutObject works on one object without the refusal that CmdHideObjects gives for the same
    // three segments, so it can bring about this state. The deletion then leaves both texts, even
    // the chosen one.
    for (const int n : {1, 2, 3}) FadeOutObject(ObjectNumber(n));
    Choose({4});
    DeleteTextObjects();
    EXPECT_EQ(model().TextObjectCount, 2);
}

TEST_F(HidingCommandsTest, ASavedFileKeepsFadedObjectsOnlyWhenAskedTo) {
    struct Case {
        const char* name;
        bool showFirst;
        // The reply to the question asked on saving while objects are faded. The last row shows
        // everything first, so its answer is never queued.
        Answer saveAll;
        int objects, texts;
    };
    const Case cases[] = {
        {"faded objects left out", false, Answer::No, 2, 1},
        {"faded objects saved shown", false, Answer::Yes, 3, 2},
        {"shown again before saving", true, Answer::No, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const std::string file = TempFolder() + "/faded.kvp";
        Choose({1, 4});
        CmdHideObjects();
        if (c.showFirst) CmdShowAllObjects();
        else ui.queueAnswer(c.saveAll);
        ASSERT_TRUE(SaveProject(file));
        // Empties the model, so that the counts below can only come from the file.
        StartNewProject();
        std::string caption;
        ASSERT_TRUE(OpenProjectFile(file, caption)) << model().ErrorText;
        RegenerateScene(model().ProtocolHead);
        EXPECT_EQ(model().ObjectCount, c.objects);
        EXPECT_EQ(model().TextObjectCount, c.texts);
        // Fading itself does not survive saving: an object is either left out of the file or comes
        // back visible and unquoted.
        EXPECT_EQ(model().HiddenObjectCount + model().HiddenTextObjectCount, 0);
        EXPECT_EQ(QuotedLines(), (std::vector<int>{}));
    }
}

TEST_F(HidingCommandsTest, UndoAndRedoShowFadedObjectsAgain) {
    // Gives Undo a step to go back over. The blue segment is appended last as number 6, so text 4
    // keeps its number.
    AppendAndRegenerate({"STRECKE blau,1,Projekt", "  DEF(0,0,3,0,4,3)"});
    Choose({1, 4});
    CmdHideObjects();
    ASSERT_EQ(Hidden(), (std::vector<int>{1, 4}));
    Undo();  // back to the scene without the blue segment: nothing faded
    EXPECT_EQ(model().ObjectCount, 3);
    EXPECT_EQ(Hidden(), (std::vector<int>{}));
    // Fading is not a step of its own: one Undo removed the blue segment and the fading together,
    // and Redo brings back the segment alone.
    Redo();
    EXPECT_EQ(model().ObjectCount, 4);
    EXPECT_EQ(model().TextObjectCount, 2);
    EXPECT_EQ(Hidden(), (std::vector<int>{}));
    EXPECT_EQ(model().HiddenObjectCount + model().HiddenTextObjectCount, 0);
    EXPECT_EQ(QuotedLines(), (std::vector<int>{}));
}

}  // namespace
}  // namespace kiv

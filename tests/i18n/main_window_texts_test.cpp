#include "i18n/main_window_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "protocol/project_management.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using MainWindowTextsTest = test::ModelTest;

TEST_F(MainWindowTextsTest, EveryRowHasBothLanguagesAndOneKey) {
    std::set<std::pair<std::string_view, TextKind>> keys;
    std::set<std::string_view> menus = {MainMenuName};
    for (const WindowTextRow& row : MainWindowTexts()) {
        SCOPED_TRACE(std::string(row.control));
        EXPECT_EQ(row.window, MainWindowName);
        EXPECT_FALSE(row.control.empty());
        EXPECT_FALSE(row.english.empty());
        EXPECT_FALSE(row.german.empty());
        EXPECT_TRUE(keys.insert({row.control, row.kind}).second) << "twice";
        // Menus come before their items, so the rows can build the menus in order.
        if (!row.parent.empty()) {
            EXPECT_TRUE(menus.count(row.parent)) << "menu " << row.parent << " not yet known";
            EXPECT_EQ(row.kind, TextKind::Caption);
            menus.insert(row.control);
        }
    }
}

TEST_F(MainWindowTextsTest, QuotedTextsStandByteForByte) {
    struct Quoted {
        std::string_view control;
        TextKind kind;
        const char* english;  // nullptr where only the German text is fixed
        const char* german;
    };
    const Quoted quoted[] = {
        {MainWindowName, TextKind::Caption, "new project", "neues Projekt"},
        {"Hdatei", TextKind::Caption, "&File", "&Datei"},
        {"Hansicht", TextKind::Caption, "&Views", "&Ansicht"},
        {"Hshow", TextKind::Caption, "V&RMLs,Dias", "&VRMLs,Dias"},
        {"H2D", TextKind::Caption, "&2D-Primitives", "&2D-Objekte"},
        {"Neu1", TextKind::Caption, nullptr, "&Neu beginnen"},
        {"oeff", TextKind::Caption, nullptr, "&\xC3\x96" "ffnen (Hinzuf\xC3\xBC" "gen) ..."},
        {"Projektspeichernunter1", TextKind::Caption, nullptr, "P&rojekt speichern unter ..."},
        {"Druckereinrichtung1", TextKind::Caption, nullptr, "Dr&uckereinrichtung ..."},
        {"Bilddrucken1", TextKind::Caption, nullptr, "B&ild (als Bitmap) drucken"},
        {"Exp", TextKind::Caption, nullptr, "E&xportieren"},
        {"VRML1", TextKind::Caption, "&VRML Virtual Reality Modeling Language",
         "&VRML Virtual Reality Modeling Language"},
        {"Ende1", TextKind::Caption, nullptr, "&Ende"},
        {"SeitenrizuKante2", TextKind::Caption, nullptr, "// &zu Kante"},
        {"ansGAK", TextKind::Hint, "Top-,Front-,Sideview(6)", "Grund-, Auf- und Kreuzriss(6)"},
        {"ansZ", TextKind::Hint, "Perspective(0)", "Zentralriss(0)"},
        {"Panlstext", TextKind::Caption, "Line sizes", "Linienst\xC3\xA4rken"},
        {"StaticText1", TextKind::Caption, "Hiddenlines", "Sichtbarkeit"},
        {"Pprojspei", TextKind::Hint, nullptr, "Projekt speichern "},  // the blank belongs to it
        {"Pzwisch", TextKind::Hint, nullptr, "Zeichnung -> Windows Zwischenablage (EMF)"},
    };
    for (const Quoted& q : quoted) {
        SCOPED_TRACE(std::string(q.control));
        const WindowTextRow* row = FindMainWindowText(q.control, q.kind);
        ASSERT_NE(row, nullptr);
        if (q.english) {
            EXPECT_EQ(row->english, q.english);
        }
        EXPECT_EQ(row->german, q.german);
    }
}

TEST_F(MainWindowTextsTest, LookupFollowsTheCurrentLanguage) {
    EXPECT_EQ(MainWindowText("Hdatei"), "&Datei");  // every start is German
    EXPECT_EQ(MainWindowText("ansG", TextKind::Hint), "Grundriss(1)");
    prefs().CurrentLanguage = 0;
    EXPECT_EQ(MainWindowText("Hdatei"), "&File");
    EXPECT_EQ(MainWindowText("ansG", TextKind::Hint), "Top view(1)");
    EXPECT_EQ(MainWindowText("ansG"), "");  // a button has a hint, no caption row
    EXPECT_EQ(MainWindowText("keinSolches"), "");
    EXPECT_EQ(FindMainWindowText("keinSolches"), nullptr);
}

TEST_F(MainWindowTextsTest, TheCaptionOfANewProjectIsTheOneTheCoreShows) {
    const WindowTextRow* row = FindMainWindowText(MainWindowName);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->english, NewProjectCaption[0]);
    EXPECT_EQ(row->german, NewProjectCaption[1]);
}

TEST_F(MainWindowTextsTest, OnlyANewProjectsCaptionIsTranslated) {
    EXPECT_EQ(MainWindowCaptionAfterSwitch("neues Projekt", 0), "new project");
    EXPECT_EQ(MainWindowCaptionAfterSwitch("new project", 1), "neues Projekt");
    EXPECT_EQ(MainWindowCaptionAfterSwitch("new project", 0), "new project");
    EXPECT_EQ(MainWindowCaptionAfterSwitch("neues Projekt", 1), "neues Projekt");
    EXPECT_EQ(MainWindowCaptionAfterSwitch("/home/u/neues Projekt.kvp", 0), "/home/u/neues Projekt.kvp");
    EXPECT_EQ(MainWindowCaptionAfterSwitch("Neues Projekt", 0), "Neues Projekt");
}

TEST_F(MainWindowTextsTest, TheMetafileItemNamesTheKindInBothLanguages) {
    EXPECT_EQ(MetafileExportCaption(true), "Meta&file (EMF)");
    EXPECT_EQ(MetafileExportCaption(false), "Meta&file (WMF)");
    const WindowTextRow* row = FindMainWindowText("MetafileWMF1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->english, row->german);
}

TEST_F(MainWindowTextsTest, StatusLineAfterASwitch) {
    prefs().CurrentLanguage = 0;
    EXPECT_EQ(StatusTextAfterSwitch(), NoObjectsStatusText());
    model().ObjectCount = 3;
    model().HiddenObjectCount = 3;
    EXPECT_EQ(StatusTextAfterSwitch(), std::nullopt);  // all faded out: the line stays
    model().HiddenObjectCount = 1;
    ASSERT_TRUE(StatusTextAfterSwitch());
    EXPECT_EQ(*StatusTextAfterSwitch(), ModelStatusText());
    model().ObjectCount = 0;
    model().HiddenObjectCount = 0;
}

}  // namespace
}  // namespace kiv

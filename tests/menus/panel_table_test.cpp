// The tool column's openers and the flyout panels' icons: order, tags, the
// menu item each icon runs, and hints in both languages.

#include "menus/panel_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "display/panel_icons.h"
#include "menus/command_table.h"
#include "support/text_slips.h"

namespace kiv {
namespace {

// Holds a hand-written list of the flyout panels and their icons and checks the tables from
// menus/panel_table.h against it. The first test goes from the expected list to the tables. The
// later tests walk the tables themselves and check names, tags, commands, hints, openers and
// wording for consistency across panels. Nothing here changes a table, so the tests do not depend
// on each other or on their order.
struct PanelCase {
    ToolPanel panel;
    const char* name;
    std::vector<std::pair<const char*, int>> icons;  // in layout order, with their tags
};

// Rows are found by their panel value, so their order here is free, while the order of icons
// inside a row is checked. A tag is not the position: in PAN3D no icon has tag 2, so Irechtpyr
// stands at index 2 with tag 3. In PANmodell 17 occurs twice and 22 is skipped. A new icon
// therefore needs its tag written out here.
const std::vector<PanelCase> Cases = {
    {ToolPanel::Objects2D, "PAN2D", {{"Istrecke", 0}, {"Iquadr", 1}, {"Irecht", 2}, {"Iregpoly", 3}, {"Ispline", 4},
      {"Ikrei", 5}, {"Isegm", 6}, {"Isek", 7}, {"Iell", 8}, {"Iparab", 9}, {"Iraster", 10}, {"Ihyp", 11}}},
    {ToolPanel::BasicSolids, "PAN3D", {{"Iwuerf", 0}, {"Iquader", 1}, {"Irechtpyr", 3}, {"Iregpr", 4},
      {"Iregpyr", 5}, {"Idrehz", 6}, {"Idrehkeg", 7}, {"Ikug", 8}, {"Ipunkt", 9}, {"Ikoord", 10}, {"Itext", 11}}},
    {ToolPanel::SpecialSolids, "PAN3Ds",
     {{"Ikeil", 0}, {"Iwsp", 1}, {"Iregp", 2}, {"Idach", 3}, {"Idrehpa", 4}, {"Itor", 5}}},
    {ToolPanel::FurtherSurfaces, "PAN3Dw", {{"Idrehf", 0}, {"Izylf", 1}, {"Ikegf", 2}, {"Ischiebf", 3},
      {"Iraumk", 4}, {"Ifxy", 5}, {"Ifuv", 6}, {"Ischrf", 7}, {"Irohr", 8}, {"Ihp", 9}, {"Ikon", 10}, {"Itors", 11},
      {"Ivb", 12}, {"Ifrei", 13}}},
    {ToolPanel::Transform, "PANtransf", {{"Iskal", 0}, {"Ischieb", 1}, {"Idreh", 2}, {"Iskalxy", 3}, {"Ispieg", 4},
      {"Izen", 5}, {"Ischer", 6}, {"Ischraub", 7}, {"Ibeweg", 8}, {"Imatr", 9}}},
    {ToolPanel::Modelling, "PANmodell", {{"Pver", 0}, {"Pdiff", 1}, {"Pdur", 2}, {"Pall", 3}, {"Isort", 4},
      {"PKentf", 5}, {"Pfentf", 6}, {"Ptrenn", 7}, {"Pnetz", 8}, {"PKl", 9}, {"Pkllo", 10}, {"Ibohrz", 11},
      {"Ibohrp", 12}, {"Ibohrrp", 13}, {"Ifask", 14}, {"Ifase", 15}, {"Ifasall", 16}, {"Pfhinzu", 17},
      {"izerl", 17}, {"Ptrennku", 18}, {"Pumriss", 19}, {"Pber", 20}, {"Peckeab", 21}, {"fzerl", 23}}},
    {ToolPanel::Measure, "PANmessen", {{"Pmpunkt", 0}, {"Pmstrecke", 1}, {"Pmebene", 2}, {"Pmabst", 3},
      {"Pmgemein", 4}, {"Pmabsteb", 5}, {"Pmwig1g2", 6}, {"Pmwie1e2", 7}, {"Pmwigeb", 8}}},
    {ToolPanel::Objects, "PANobj", {{"POinfo", 0}, {"POdupl", 1}, {"POaus", 2}, {"POrest", 3}, {"POein", 4},
      {"POloesch", 5}, {"Pofarb", 6}, {"Psflf", 7}, {"Pspei", 8}, {"Poeff", 9}, {"Ptransp", 10}, {"PPaus", 11},
      {"PPloe", 12}, {"Ptexaus", 13}, {"Ptexloe", 14}, {"Ptexaen", 15}, {"Ptexein", 16}, {"Ptexneu", 17},
      {"Plst", 18}, {"Pgruw", 19}, {"PFdupl", 20}}},
    {ToolPanel::Project, "PANproj", {{"Pneuproj", 0}, {"Pprojoeff", 1}, {"Pprojspei", 2}, {"Pdruck", 3},
      {"Pschatt", 4}, {"Pwrl", 5}, {"Pemf", 6}, {"Pdxf", 7}, {"Pbmp", 8}, {"Pzwisch", 9}, {"PBKS", 10},
      {"Pvar", 11}, {"pprot", 12}, {"Plesez", 13}, {"Panf", 14}, {"Pvor", 15}, {"Pzruck", 16}, {"Pneuz", 17},
      {"Pgru", 18}, {"Pjpg", 19}, {"PPng", 20}, {"Pstl", 21}, {"Pdfx", 22}, {"PU3D", 23}}},
    {ToolPanel::Intersections, "PANschnitt", {{"Iebxgerade", 0}, {"Igxkurve", 1}, {"Ikurvexk", 2}, {"Iebxeb", 3},
      {"trimmg1g2", 4}, {"Iebxkurve", 5}, {"rund", 6}}},
    {ToolPanel::Lines, "PANgerade", {{"IpargP", 0}, {"Iparabst", 1}, {"Inormg", 2}, {"Iwink", 3}, {"Istrecks", 4},
      {"Inormalaufeb", 5}, {"Igemein", 6}, {"Iaenddist", 7}, {"Imerkm", 8}}},
    {ToolPanel::Planes, "PANeb", {{"Ipareb", 0}, {"Iparebabst", 1}, {"InormebP", 2}, {"Inormebg", 3}, {"Isym", 4}}},
    {ToolPanel::Circles, "PANkreis", {{"Ikr3P", 0}, {"Ikrp1p2t", 1}, {"Ikrt1t2p", 2}, {"Ikrt1t2t3", 3}}},
    {ToolPanel::TangentCircles, "PANkreis2", {{"Ikrp1p2k", 0}, {"Ikrt1t2k", 1}, {"IkrtPk", 2}, {"IKRpc1c2", 3},
      {"IKrtc1c2", 4}, {"Ikc1c2c3", 5}}},
    {ToolPanel::Tangents, "PANtang", {{"ItanginP", 0}, {"ItangausP", 1}, {"Itangparg", 2}, {"Igemtang", 3},
      {"INormaleinP", 4}, {"InormaleausP", 5}}},
    {ToolPanel::Conics, "PANkgschn", {{"Ipar14", 0}, {"Ikgschn15", 1}}},
    {ToolPanel::CurvesFromCurves, "PANpaev", {{"Ipara", 0}, {"Ievo", 1}, {"Ippoly", 2}}},
    {ToolPanel::Groups, "PanGru", {{"Igrneu", 0}, {"Igruakt", 1}, {"Igrumb", 2}, {"Igraus", 3}, {"Igrrest", 4},
      {"Igrein", 5}, {"Igrloe", 6}, {"Igrwechs", 7}, {"Igrspei", 8}, {"Ifarbe", 9}, {"Ils", 10}, {"Itransp", 11},
      {"Isperr", 12}, {"Ientsp", 13}}},
};

TEST(PanelTableTest, EveryPanelHoldsItsIconsInOrderWithTheirTags) {
    // The loop below visits only the panels listed in Cases, so the equal sizes are what reveals a
    // panel added to the table without a row here.
    ASSERT_EQ(FlyoutPanels().size(), Cases.size());
    for (const PanelCase& c : Cases) {
        const FlyoutPanelRow& panel = FlyoutPanelOf(c.panel);
        EXPECT_EQ(panel.name, c.name);
        // Must stop the test on a mismatch, because the loop indexes the table's icons up to the
        // expected count and would read past a shorter list.
        ASSERT_EQ(panel.icons.size(), c.icons.size()) << c.name;
        for (size_t i = 0; i < c.icons.size(); ++i) {
            EXPECT_EQ(panel.icons[i].name, c.icons[i].first) << c.name;
            EXPECT_EQ(panel.icons[i].tag.number, c.icons[i].second) << c.icons[i].first;
            // Numbers start again at 0 in each panel, as with Istrecke and Iwuerf, so the tag has
            // to carry its own panel as well.
            EXPECT_EQ(panel.icons[i].tag.panel, c.panel) << c.icons[i].first;
        }
    }
}

// Uniqueness is tested by inserting into a set, where a repeat makes second false. Names must be
// unique across all panels, not just within one, because FindPanelIcon is given a name and no
// panel.
TEST(PanelTableTest, IconsAreNamedOnceDrawnAndTaggedOncePerKind) {
    const std::vector<std::string> drawable = PanelIconNames();
    const std::set<std::string> drawn(drawable.begin(), drawable.end());
    std::set<std::string> names;
    // The kind is part of the key because panel and number alone do repeat: Pfhinzu and izerl are
    // both number 17 of the modelling panel and pass only if their kinds differ.
    std::set<std::tuple<ToolPanel, IconKind, int>> tags;
    for (const FlyoutPanelRow& panel : FlyoutPanels())
        for (const PanelIconRow& icon : panel.icons) {
            EXPECT_TRUE(names.insert(std::string(icon.name)).second) << icon.name;
            EXPECT_TRUE(tags.insert({icon.tag.panel, icon.tag.kind, icon.tag.number}).second) << icon.name;
            // Checked in one direction only: an icon without a picture fails, but a picture that
            // no panel uses does not.
            EXPECT_TRUE(drawn.count(std::string(icon.name))) << icon.name << " has no picture";
        }
    // The two modelling icons of tag 17 run different commands.
    EXPECT_NE(FindPanelIcon("Pfhinzu")->item, FindPanelIcon("izerl")->item);
    EXPECT_NE(FindPanelIcon("Pfhinzu")->tag, FindPanelIcon("izerl")->tag);
}

TEST(PanelTableTest, EveryIconRunsAMenuItemOrAnUndoStepAndHasBothHints) {
    for (const FlyoutPanelRow& panel : FlyoutPanels())
        for (const PanelIconRow& icon : panel.icons) {
            const CommandRow* row = FindCommand(icon.item);
            // Ends the whole test on a missing command, since the next line reads through the
            // pointer.
            ASSERT_NE(row, nullptr) << icon.name << " runs " << icon.item;
            EXPECT_EQ(row->kind, EntryKind::Item) << icon.name;
            // The second argument chooses the language, and both values must yield some text. The
            // exact wording is pinned only for the few icons named further down.
            EXPECT_FALSE(PanelIconHint(icon, 0).empty()) << icon.name;
            EXPECT_FALSE(PanelIconHint(icon, 1).empty()) << icon.name;
        }
    // Panf and Pzruck share the command Undo, so the action alone tells undoing everything from
    // undoing one step. That is why both fields are compared.
    const std::vector<std::tuple<const char*, IconAction, CommandId>> steps = {
        {"Panf", IconAction::UndoAll, CommandId::Undo},
        {"Pvor", IconAction::Redo, CommandId::Redo},
        {"Pzruck", IconAction::Undo, CommandId::Undo}};
    for (const auto& [name, action, rule] : steps) {
        EXPECT_EQ(FindPanelIcon(name)->action, action) << name;
        EXPECT_EQ(FindPanelIcon(name)->item, rule) << name;
    }
    EXPECT_EQ(FindPanelIcon("PU3D")->item, CommandId::ExportU3d);
    EXPECT_EQ(FindPanelIcon("Pzruck")->english, "one step back");
    EXPECT_EQ(FindPanelIcon("Pprojspei")->german, "Projekt speichern ");  // the blank belongs to it
    EXPECT_EQ(FindPanelIcon("Pzwisch")->german, "Zeichnung -> Windows Zwischenablage (EMF)");
    // An equality of two truth values checks both sides at once: Pschatt must keep its panel open,
    // and every other icon must not.
    for (const FlyoutPanelRow& panel : FlyoutPanels())
        for (const PanelIconRow& icon : panel.icons)
            EXPECT_EQ(icon.keepsPanelOpen, icon.name == "Pschatt") << icon.name;
}

TEST(PanelTableTest, OpenersOpenTheirPanelsAfterPreparingTheirTopMenus) {
    std::set<ToolPanel> opened;
    std::set<int32_t> tags;
    int construction = 0, basic = 0;
    for (const OpenerRow& opener : ToolColumnOpeners()) {
        EXPECT_TRUE(tags.insert(opener.tag).second) << opener.name;
        // Holds both ways: an opener with another action must name no panel, and one that opens a
        // panel must name it.
        EXPECT_EQ(opener.panel.has_value(), opener.action == OpenerAction::OpenPanel) << opener.name;
        if (opener.panel) {
            // Refuses a second opener for the same panel. Together with the size comparison after
            // the loop this gives exactly one opener for each panel.
            EXPECT_TRUE(opened.insert(*opener.panel).second) << opener.name;
            EXPECT_NE(FindCommand(opener.topMenu), nullptr) << opener.name;
        }
        // The flags are added as numbers, so the sums count the openers that carry them.
        construction += opener.constructionIcon;
        basic += opener.basicModule;
    }
    EXPECT_EQ(opened.size(), FlyoutPanels().size());  // every panel has one opener
    // As no tag may repeat, 21 distinct tags also mean 21 openers. With the 18 panels listed
    // above, three openers are left that do something other than open a panel.
    EXPECT_EQ(tags.size(), 21u);                       // the tool hints' tags 0 to 20
    EXPECT_EQ(construction, 8);
    EXPECT_EQ(basic, 3);
    EXPECT_EQ(ToolColumnOpeners().front().name, "ST2D");
}

// Menu captions, panel titles and icon hints show none of the slips their
// wording once had; the mnemonic marks do not count.
TEST(PanelTableTest, NoCaptionOrHintShowsAKnownSlip) {
    // Each pair must be filled English first, because the loop below hands the first text to the
    // English check and the second to the German one.
    std::vector<std::pair<std::string, std::string>> texts;  // English, German
    for (const CommandRow& row : CommandRows()) texts.emplace_back(row.english, row.german);
    for (const OpenerRow& row : ToolColumnOpeners()) texts.emplace_back(row.english, row.german);
    for (const FlyoutPanelRow& panel : FlyoutPanels()) {
        texts.emplace_back(panel.englishTitle, panel.germanTitle);
        texts.emplace_back(panel.englishSubtitle, panel.germanSubtitle);
        for (const PanelIconRow& icon : panel.icons) texts.emplace_back(icon.english, icon.german);
    }
    // Takes the text by value and strips the marks from the copy. A mark inside a word, as in
    // "B&reite", would otherwise hide that word from a search, while the failure message still
    // shows the caption as stored.
    const auto plain = [](std::string text) {
        std::erase(text, '&');
        return text;
    };
    for (const auto& [english, german] : texts) {
        // Comparing with an empty list instead of asking whether the result is empty makes a
        // failure print the slips that were found.
        EXPECT_EQ(test::EnglishSlipsIn(plain(english)), std::vector<std::string>{}) << english;
        EXPECT_EQ(test::GermanSlipsIn(plain(german)), std::vector<std::string>{}) << german;
    }
    // Guards against passing on nothing: with empty tables the loop above would have no text to
    // check.
    EXPECT_GT(texts.size(), 300u);
}

}  // namespace
}  // namespace kiv

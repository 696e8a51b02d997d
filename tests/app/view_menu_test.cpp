#include <gtest/gtest.h>

#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "app/qt_test_environment.h"
#include "app/window_display_services.h"
#include "app/window_test_fixture.h"
#include "core/message_window.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "display/view_state.h"
#include "platform/headless_ui.h"
#include "protocol/protocol_append.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

using Captions = std::vector<std::pair<QString, QString>>;

class ViewMenuTest : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window = std::make_unique<MainWindow>();
        services = std::make_unique<WindowDisplayServices>(*window);
        setDisplayServices(services.get());
    }
    void TearDown() override {
        setDisplayServices(nullptr);
        services.reset();
        window.reset();
        WindowTest::TearDown();
    }

    // The named items of the menu, in order, with their captions.
    Captions Items(const char* menuName) const {
        Captions items;
        for (QAction* action : window->menu(QString::fromLatin1(menuName))->actions()) {
            const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
            if (!name.isEmpty()) items.emplace_back(name, action->text());
        }
        return items;
    }
    QAction* Item(const char* name) const { return window->menuItem(QString::fromLatin1(name)); }
    void Trigger(const char* name) const { Item(name)->trigger(); }

    // A drawn cube, as a dialog leaves it.
    static void DrawCube() {
        Texte* first = test::AppendProtocolLines({"EW rot,1,Projekt"});
        model().ReinterpretPending = 1;
        RegenerateScene(first);
        ASSERT_EQ(model().ObjectCount, 1) << model().ErrorText;
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<WindowDisplayServices> services;
};

TEST_F(ViewMenuTest, TheViewAndFileMenusCarryTheirItemsWithTheirCaptions) {
    const Captions view = {
        {"EInst", "&Einstellungen"},
        {"Grund", "&Grundriss"},
        {"Auf", "&Aufriss"},
        {"Kreuz", "&Kreuzriss"},
        {"Axo1", "A&xonometrie"},
        {"GA", "G&rund- und Aufriss"},
        {"AK", "Au&f- und Kreuzriss"},
        {"GAK", "Grund-, Auf- und Kreu&zriss"},
        {"Seitenrisse1", "&Seitenrisse"},
        {"FRONT", "Fr&ontalriss"},
        {"Hor", "&Horizontalriss"},
        {"ZENT", "Zen&tralriss"},
    };
    EXPECT_EQ(Items("Hansicht"), view);
    const Captions settings = {
        {"normaleAxonometrie1", "&normale Axonometrie ..."},
        {"Frontalri1", "&Frontalriss ..."},
        {"Horizontalri1", "&Horizontalriss ..."},
        {"allgemeineBlickrichtung2", "&allgemeine Blickrichtung ..."},
        {"Zentralri1", "&Zentralriss ..."},
    };
    EXPECT_EQ(Items("EInst"), settings);
    const Captions sideViews = {
        {"SeitenrizuKante2", "// &zu Kante"},
        {"SeitenrinormalzuKante1", "normal zu &Kante"},
        {"normalzuEbene1", "normal zu &Ebene"},
    };
    EXPECT_EQ(Items("Seitenrisse1"), sideViews);
    const Captions file = Items("Hdatei");
    const Captions projects(file.begin(), file.begin() + 4);
    EXPECT_EQ(projects, (Captions{{"Neu1", "&Neu beginnen"},
                                  {"oeff", "&Öffnen (Hinzufügen) ..."},
                                  {"ProtSpei", "&Projekt speichern"},
                                  {"Projektspeichernunter1", "P&rojekt speichern unter ..."}}));
}

TEST_F(ViewMenuTest, TheOptionsMenuCarriesTheEdgeDisplayAndTheArrangements) {
    const Captions options = Items("Hoptionen");
    const Captions expected = {
        {"Draht", "Dr&ahtmodell Ansicht"},
        {"verd", "&verdeckte Kanten punktiert"},
        {"ohne", "&ohne verdeckte Kanten"},
        {"umr", "&nur Umriss (Zylinder, Kegel, Kugel(>=40))"},
        {"europischeDarstellung1", "euro&päische Rissanordnung (GAK)"},
        {"europischeRissanardnungDIN61", "europäische Rissanardnung DIN&6"},
        {"amerikanischeDarstellung1", "ameri&kanische Rissanordnung"},
    };
    for (const auto& item : expected)
        EXPECT_NE(std::find(options.begin(), options.end(), item), options.end()) << item.first.toStdString();
    // The edge display comes first, as the menu's first four items.
    EXPECT_EQ(Captions(options.begin(), options.begin() + 4), Captions(expected.begin(), expected.begin() + 4));

    window->switchToEnglish();
    EXPECT_EQ(Item("Grund")->text(), QStringLiteral("&Top view"));
    EXPECT_EQ(Item("ZENT")->text(), QStringLiteral("&Perspective"));
    EXPECT_EQ(Item("Neu1")->text(), QStringLiteral("&New project"));
    EXPECT_EQ(Item("Draht")->text(), QStringLiteral("wire&frame view"));
}

TEST_F(ViewMenuTest, BuiltCommandsAreEnabled) {
    DrawCube();
    for (const char* name : {"Grund", "Auf", "Kreuz", "Axo1", "GA", "AK", "GAK", "FRONT", "Hor", "ZENT", "Draht", "verd",
                             "ohne", "umr", "europischeDarstellung1", "europischeRissanardnungDIN61",
                             "amerikanischeDarstellung1", "Neu1", "oeff", "ProtSpei", "Projektspeichernunter1",
                             "normaleAxonometrie1", "Frontalri1", "Horizontalri1", "allgemeineBlickrichtung2",
                             "Zentralri1", "SeitenrizuKante2", "SeitenrinormalzuKante1", "normalzuEbene1"})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
    EXPECT_TRUE(Item("Objektspeichernunter1")->isEnabled());  // a cube is there to save
    // Items no rule names open once they have a command: the constructions and measures.
    for (const char* name : {"angente1", "Streckensymmetrale1", "GeradexKurve1", "ParalleleAbstand1", "Punkt1"})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
}

TEST_F(ViewMenuTest, AViewItemRedrawsTheViewAndKeepsTheStatusLine) {
    DrawCube();
    SetStatusText(" wähle 1.PUNKT");
    Trigger("Grund");
    const ViewState& v = view();
    EXPECT_EQ(v.ViewPlan, 1);
    EXPECT_EQ(v.ViewAxonometric, 0);
    EXPECT_EQ(v.ViewLatitude, 90);
    EXPECT_EQ(regenerate().SeenViewPlan, 1);  // the driver drew the plan
    EXPECT_EQ(GetStatusText(), " wähle 1.PUNKT");

    Trigger("GAK");
    EXPECT_EQ(v.ViewPlanFrontSide, 1);
    EXPECT_EQ(regenerate().SeenViewPlanFrontSide, 1);
    Trigger("ZENT");
    EXPECT_EQ(v.ViewPerspective, 1);
    EXPECT_EQ(regenerate().SeenViewPerspective, 1);
    EXPECT_EQ(model().ErrorCode, 0) << model().ErrorText;
}

TEST_F(ViewMenuTest, WithoutObjectsTheViewsAreClosed) {
    for (const char* name : {"Grund", "Auf", "Kreuz", "Axo1", "GA", "AK", "GAK", "FRONT", "Hor", "ZENT"})
        EXPECT_FALSE(Item(name)->isEnabled()) << name;
    Trigger("Auf");
    EXPECT_EQ(view().ViewFront, 0);
    EXPECT_EQ(regenerate().SeenViewFront, 0);
    DrawCube();
    EXPECT_TRUE(Item("Auf")->isEnabled());
}

TEST_F(ViewMenuTest, EdgeDisplayItemsAreTickedOneAtATimeAndRedrawTheViewShown) {
    DrawCube();
    Trigger("Auf");
    EXPECT_TRUE(Item("Draht")->isChecked());
    EXPECT_TRUE(Item("umr")->isChecked());

    Trigger("verd");
    EXPECT_EQ(view().HiddenLineMode, 2);
    EXPECT_EQ(regenerate().SeenHiddenLineMode, 2);
    EXPECT_EQ(view().ViewFront, 1);  // the view shown stays
    EXPECT_TRUE(Item("verd")->isChecked());
    EXPECT_FALSE(Item("Draht")->isChecked());

    Trigger("ohne");
    EXPECT_EQ(view().HiddenLineMode, 3);
    EXPECT_FALSE(Item("verd")->isChecked());

    Trigger("umr");
    EXPECT_EQ(view().OutlineOnly, 0);
    EXPECT_EQ(regenerate().SeenOutlineOnly, 0);
    EXPECT_FALSE(Item("umr")->isChecked());

    window->chooseEdgeDisplay(4);  // dotted, outlines only
    EXPECT_EQ(view().HiddenLineMode, 2);
    EXPECT_EQ(view().OutlineOnly, 1);
    EXPECT_TRUE(Item("verd")->isChecked());
    EXPECT_TRUE(Item("umr")->isChecked());

    // A stopped hidden-line removal turns to the wire frame; the menu shows it when opened.
    view().HiddenLineMode = -1;
    emit window->menu(QStringLiteral("Hoptionen"))->aboutToShow();
    EXPECT_TRUE(Item("Draht")->isChecked());
    EXPECT_FALSE(Item("verd")->isChecked());
}

TEST_F(ViewMenuTest, ArrangementItemsAreTickedOneAtATime) {
    EXPECT_TRUE(Item("europischeDarstellung1")->isChecked());
    Trigger("amerikanischeDarstellung1");
    EXPECT_EQ(view().EuropeanArrangement, 0);
    EXPECT_TRUE(Item("amerikanischeDarstellung1")->isChecked());
    EXPECT_FALSE(Item("europischeDarstellung1")->isChecked());
    Trigger("europischeRissanardnungDIN61");
    EXPECT_EQ(view().EuropeanArrangement, 1);
    EXPECT_EQ(view().DinArrangement, 1);
    EXPECT_TRUE(Item("europischeRissanardnungDIN61")->isChecked());
    EXPECT_FALSE(Item("amerikanischeDarstellung1")->isChecked());
}

TEST_F(ViewMenuTest, NothingStartsWhileTheProtocolRuns) {
    regenerate().DrawingIdle = 0;
    Trigger("Grund");
    Trigger("verd");
    regenerate().DrawingIdle = 1;
    EXPECT_EQ(view().ViewPlan, 0);
    EXPECT_EQ(view().HiddenLineMode, -1);
}

}  // namespace
}  // namespace kiv

// The main menu set from the rules: found by name, items without a command
// kept closed, the basic module's reduced menu, the column hints, and the view
// dialogs closed together.

#include "app/menu_enabling.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <initializer_list>
#include <memory>

#include "app/qt_test_environment.h"
#include "core/preferences.h"
#include "platform/headless_ui.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

constexpr const char* Separator = "";

class MenuEnablingTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        setUi(&headless);
        window = std::make_unique<QWidget>();
        bar = new QMenuBar(window.get());
    }
    void TearDown() override {
        window.reset();
        setUi(nullptr);
        ModelTest::TearDown();
    }

    // A menu of named items; "" stands for a separator.
    QMenu* Menu(QWidget* parent, const char* name, std::initializer_list<const char*> items) {
        QMenu* menu = qobject_cast<QMenuBar*>(parent) ? bar->addMenu(QString::fromLatin1(name))
                                                      : qobject_cast<QMenu*>(parent)->addMenu(QString::fromLatin1(name));
        menu->setObjectName(QString::fromLatin1(name));
        for (const char* item : items) {
            if (*item == '\0') menu->addSeparator();
            else menu->addAction(QString::fromLatin1(item))->setObjectName(QString::fromLatin1(item));
        }
        return menu;
    }
    QAction* Item(const char* name) const {
        if (auto* action = window->findChild<QAction*>(QString::fromLatin1(name))) return action;
        return window->findChild<QMenu*>(QString::fromLatin1(name))->menuAction();
    }
    static QStringList Shown(const QMenu* menu) {
        QStringList shown;
        for (QAction* action : menu->actions())
            if (action->isVisible()) shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return shown;
    }

    HeadlessUi headless;
    std::unique_ptr<QWidget> window;
    QMenuBar* bar = nullptr;
};

MenuCounts OneBox() {
    MenuCounts c;
    c.nonPoints = c.solids = c.objects = 1;
    c.faces = 6;
    c.edges = 12;
    return c;
}

TEST_F(MenuEnablingTest, ItemsOpenByRuleAndCommandMenusByRule) {
    QMenu* file = Menu(bar, "Hdatei", {"Neu1", Separator, "ProtSpei", "Objektspeichernunter1", "Druck"});
    Menu(file, "Exp", {"U3D1"});
    Menu(bar, "Hbearbeiten", {"Funktionswerte1", "testen2"});
    Menu(bar, "Haendern", {"Skalxyz"});
    Item("Neu1")->setEnabled(false);
    const std::set<std::string> commands = {"ProtSpei", "Druck", "Funktionswerte1"};

    ApplyMenuState(window.get(), OneBox(), commands);
    EXPECT_TRUE(Item("ProtSpei")->isEnabled());
    EXPECT_FALSE(Item("Objektspeichernunter1")->isEnabled()) << "its rule holds, but it has no command";
    EXPECT_FALSE(Item("Druck")->isEnabled()) << "no printer";
    EXPECT_TRUE(Item("Exp")->isEnabled());
    EXPECT_TRUE(Item("Haendern")->isEnabled());
    EXPECT_FALSE(Item("U3D1")->isEnabled());
    EXPECT_FALSE(Item("Neu1")->isEnabled()) << "no rule names it: it keeps its state";
    EXPECT_FALSE(Item("testen2")->isVisible());

    ApplyMenuState(window.get(), MenuCounts{}, commands);
    EXPECT_FALSE(Item("ProtSpei")->isEnabled());
    EXPECT_FALSE(Item("Haendern")->isEnabled());
    EXPECT_FALSE(Item("Exp")->isEnabled());
    EXPECT_TRUE(Item("Funktionswerte1")->isEnabled());
}

TEST_F(MenuEnablingTest, BasicModuleLeavesTheReducedMenuOnce) {
    QMenu* edit = Menu(bar, "Hbearbeiten", {"Benutzerkoordinatensysteme1", Separator});
    QMenu* construct = Menu(edit, "Konstruieren3D1", {
        "GeradexEbene1", "GeradexKurve1", "KurvexKurve1", "EbenexKurve1", "EbenexEbene1", "trimmen1", "abrunden1",
        Separator, "ParallelezuGeraden1", "ParalleleAbstand1", "NormaleaufGerade1", "Winkelsymmetralen2",
        "Streckensymmetrale1", Separator, "NormaleaufEbene1", "Parallelebene1", "ParallelebeneAbstand1",
        "NormalebenedurchPaufGerade1", "NormalebenedurchgeradeaufEbene1", Separator, "Gemeinlot1", Separator,
        "Symmetrieebene1", "angente1", "angenteausP1", "angenteparallelg1", "gemeinsameTangente1", "Normale1",
        "NormaleausP1", Separator});
    Menu(construct, "KreisStandard1", {"KreisP1P2P31"});
    Menu(construct, "Kreisspezial1", {"KreisP1P2tangKurve1"});
    for (const char* item : {Separator, "ParabelP14", "c2P12345", Separator, "Parallelkurve1", "Evolvente1",
                             "Parallelpolygon1"}) {
        if (*item == '\0') construct->addSeparator();
        else construct->addAction(QString::fromLatin1(item))->setObjectName(QString::fromLatin1(item));
    }
    ASSERT_EQ(construct->actions().size(), 39);
    Menu(edit, "GruppenLayers1", {"neueGruppe1"});
    QMenu* transform = Menu(bar, "Haendern", {"Skalxyz", "Schieben1", "Drehen1", "Verschrauben1",
                                              "SpiegelnanEbene1", "Bewegen1", "Scherung1", "Skalierenxy1",
                                              "zentrischeStreckung1", Separator, "Matrix331"});
    Menu(bar, "Hoptionen", {"BASISMODUL1"});
    auto* icon = new QLabel(window.get());
    icon->setObjectName(QStringLiteral("Pvar"));
    window->show();

    SwitchOnBasicModule(window.get());
    SwitchOnBasicModule(window.get());

    // Edit > Construct keeps positions 8-12, 20, 25-28 and 30, and no separator.
    EXPECT_EQ(Shown(construct), (QStringList{"ParallelezuGeraden1", "ParalleleAbstand1", "NormaleaufGerade1",
                                             "Winkelsymmetralen2", "Streckensymmetrale1", "Gemeinlot1",
                                             "angenteparallelg1", "gemeinsameTangente1", "Normale1", "NormaleausP1",
                                             "KreisStandard1"}));
    EXPECT_EQ(Shown(edit), (QStringList{"Benutzerkoordinatensysteme1", "Konstruieren3D1"}));
    EXPECT_EQ(Shown(transform), (QStringList{"Skalxyz", "Schieben1", "Drehen1", "SpiegelnanEbene1",
                                             "Skalierenxy1", "zentrischeStreckung1"}));
    EXPECT_FALSE(icon->isVisible());
    EXPECT_TRUE(Item("BASISMODUL1")->isChecked());
    EXPECT_EQ(prefs().BasicModuleMode, 1);
    EXPECT_EQ(headless.statusHistory().size(), 1u) << "the second switch changes nothing";
}

TEST_F(MenuEnablingTest, HintsFollowTagLanguageAndHover) {
    auto* views = new QWidget(window.get());
    views->setObjectName(QStringLiteral("Abb"));
    auto* tools = new QWidget(window.get());
    tools->setObjectName(QStringLiteral("konstr"));
    auto tagged = [](QWidget* parent, int tag) {
        auto* control = new QLabel(parent);
        control->setProperty("tag", tag);
        return control;
    };
    QLabel* plan = tagged(views, 0);
    QLabel* colour = tagged(views, 10);
    QLabel* width = tagged(views, 17);
    QLabel* group = tagged(views, 22);
    QLabel* layers = tagged(tools, 19);
    auto* size3 = new QLabel(window.get());
    size3->setObjectName(QStringLiteral("IMls3"));
    prefs().CurrentLineWidth = 3;
    prefs().ActiveGroupName = "Dach";

    SetMainHintsGerman(window.get(), false);
    EXPECT_EQ(plan->toolTip(), QStringLiteral("Grundriss(1)"));
    EXPECT_EQ(colour->toolTip(), QStringLiteral("Zeichenfarbe wählen"));
    EXPECT_EQ(width->toolTip(), QStringLiteral("Linienstärke 3 ändern"));
    EXPECT_EQ(group->toolTip(), QStringLiteral("aktive Gruppe: Dach"));
    EXPECT_EQ(layers->toolTip(), QStringLiteral("Gruppen Aktionen"));
    EXPECT_EQ(size3->toolTip(), QStringLiteral("Linienstärke 3"));

    // While the panels open on hover their buttons keep the hint they had.
    SetMainHintsEnglish(window.get(), true);
    EXPECT_EQ(plan->toolTip(), QStringLiteral("Top view(1)"));
    EXPECT_EQ(colour->toolTip(), QStringLiteral("Zeichenfarbe wählen"));
    EXPECT_EQ(layers->toolTip(), QStringLiteral("Layer actions"));
    EXPECT_EQ(size3->toolTip(), QStringLiteral("Linesize 3"));
}

TEST_F(MenuEnablingTest, ViewDialogsCloseTogether) {
    QWidget oblique, other;
    oblique.setObjectName(QStringLiteral("TFansF"));
    other.setObjectName(QStringLiteral("TFdrehen"));
    oblique.show();
    other.show();
    CloseViewDialogs();
    EXPECT_FALSE(oblique.isVisible());
    EXPECT_TRUE(other.isVisible());
}

}  // namespace
}  // namespace kiv

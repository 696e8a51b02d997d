// Every window, the main window and each dialog, walked in German and in
// English: each caption, label, button, group, list item and menu item has a
// text in both languages, each hint that one language has the other has too,
// each window follows the switch at once, without being shown again, and each
// later switch gives the texts of the first switch to its language (German
// switch texts may differ from those a window is made with). A window that
// stays German keeps its texts. The windows come from a freshly built main window and from
// the window list, so a window added later is walked unasked.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "app/qt_test_environment.h"
#include "app/window_kinds.h"
#include "app/window_test_fixture.h"
#include "app/window_texts.h"
#include "commands/command_id.h"
#include "core/preferences.h"
#include "ui/dialogs/window_text.h"

namespace kiv {
namespace {

constexpr int32_t English = 0;
constexpr int32_t German = 1;

using test::ClassName;
using test::TextPlace;
using test::TextsOf;
using test::WindowTexts;

std::string Where(const QWidget& window, const TextPlace& place) {
    const QString control = place.control->objectName().isEmpty() ? QString::fromStdString(ClassName(*place.control))
                                                                  : place.control->objectName();
    return ClassName(window) + " " + window.objectName().toStdString() + ": " + control.toStdString() + " " +
           place.property;
}

// A control that shows nothing needs no text: a hidden one, an item that
// separates two groups of a list, one marked as without a text of its own.
bool NeedsText(const TextPlace& place) {
    if (place.property == "hint" || place.property.starts_with("item")) return false;
    const auto* widget = qobject_cast<const QWidget*>(place.control);
    if (widget && widget->isHidden() && !widget->isWindow()) return false;
    return !place.control->property(WithoutOwnTextProperty).toBool();
}

// Both languages of one window: no text in one language only, no caption
// without text, and something that tells the languages apart.
void ExpectBilingual(const QWidget& window, const WindowTexts& german, const WindowTexts& english) {
    bool differs = false;
    for (const auto& [place, germanText] : german) {
        const auto found = english.find(place);
        if (found == english.end()) continue;
        const QString& englishText = found->second;
        differs = differs || germanText != englishText;
        if (germanText.isEmpty() != englishText.isEmpty())
            ADD_FAILURE() << Where(window, place) << " has a text only in "
                          << (germanText.isEmpty() ? "English: " : "German: ")
                          << (germanText + englishText).toStdString();
        else if (germanText.isEmpty() && NeedsText(place))
            ADD_FAILURE() << Where(window, place) << " has no text in either language";
    }
    EXPECT_TRUE(differs) << ClassName(window) << " " << window.objectName().toStdString()
                         << " shows the same texts in both languages";
}

class WindowTextsWalk : public test::WindowTest {
protected:
    void switchTo(MainWindow& window, int32_t language) {
        window.menuItem(language == English ? CommandId::English : CommandId::German)->trigger();
        ASSERT_EQ(prefs().CurrentLanguage, language);
    }
    // The windows of a freshly built main window, with those made when needed.
    std::vector<const QWidget*> windowsOf(MainWindow& window) {
        window.show();  // the first activation gives the buttons their hints
        test::ProcessEventsFor(20);
        for (const WindowKind& kind : WindowKinds())
            if (kind.make && (kind.applyLanguage || kind.staysGerman)) kind.make(&window);
        std::vector<const QWidget*> windows = {&window};
        for (const QDialog* dialog : window.findChildren<QDialog*>()) windows.push_back(dialog);
        return windows;
    }
    std::map<const QWidget*, WindowTexts> textsOf(const std::vector<const QWidget*>& windows) {
        std::map<const QWidget*, WindowTexts> texts;
        for (const QWidget* window : windows) texts[window] = TextsOf(*window);
        return texts;
    }
};

bool StaysGerman(const QWidget& window) {
    const WindowKind* kind = FindWindowKind(window);
    return kind && kind->staysGerman;
}

void ExpectSameTexts(const QWidget& window, const WindowTexts& expected, const WindowTexts& found) {
    for (const auto& [place, text] : expected)
        EXPECT_EQ(found.at(place).toStdString(), text.toStdString()) << Where(window, place);
}

TEST_F(WindowTextsWalk, EveryWindowFollowsTheSwitchWithTextsInBothLanguages) {
    MainWindow window;
    const std::vector<const QWidget*> windows = windowsOf(window);
    const auto atStart = textsOf(windows);
    switchTo(window, English);
    const auto english = textsOf(windows);
    switchTo(window, German);
    const auto german = textsOf(windows);
    switchTo(window, English);
    const auto englishAgain = textsOf(windows);
    switchTo(window, German);
    const auto germanAgain = textsOf(windows);
    for (const QWidget* shown : windows) {
        SCOPED_TRACE(ClassName(*shown) + " " + shown->objectName().toStdString());
        if (StaysGerman(*shown)) {
            ExpectSameTexts(*shown, atStart.at(shown), english.at(shown));
            continue;
        }
        ExpectBilingual(*shown, atStart.at(shown), english.at(shown));
        ExpectBilingual(*shown, german.at(shown), english.at(shown));
        ExpectSameTexts(*shown, english.at(shown), englishAgain.at(shown));
        ExpectSameTexts(*shown, german.at(shown), germanAgain.at(shown));
    }
}

// A window made when needed takes the language it is made in.
TEST_F(WindowTextsWalk, ModalWindowsMadeInEitherLanguage) {
    MainWindow window;
    for (const WindowKind& kind : WindowKinds()) {
        if (!kind.make || kind.applyLanguage) continue;
        SCOPED_TRACE(std::string(kind.className));
        prefs().CurrentLanguage = German;
        std::unique_ptr<QWidget> german(kind.make(&window));
        prefs().CurrentLanguage = English;
        std::unique_ptr<QWidget> english(kind.make(&window));
        const WindowTexts germanTexts = TextsOf(*german);
        WindowTexts englishTexts;
        // The same controls in the same order, keyed by the German window's.
        const auto germanControls = german->findChildren<QObject*>();
        const auto englishControls = english->findChildren<QObject*>();
        ASSERT_EQ(germanControls.size(), englishControls.size());
        std::map<const QObject*, const QObject*> same = {{english.get(), german.get()}};
        for (qsizetype i = 0; i < englishControls.size(); ++i) same[englishControls[i]] = germanControls[i];
        for (const auto& [place, text] : TextsOf(*english)) englishTexts[{same.at(place.control), place.property}] = text;
        if (kind.staysGerman)
            ExpectSameTexts(*german, germanTexts, englishTexts);
        else
            ExpectBilingual(*german, germanTexts, englishTexts);
    }
}

// Each listed kind is walked: made at start-up or made on its own, and named as its class.
TEST_F(WindowTextsWalk, EveryListedKindIsWalked) {
    MainWindow window;
    std::map<std::string, int> found;
    for (const QWidget* shown : windowsOf(window)) {
        const WindowKind* kind = FindWindowKind(*shown);
        if (shown == &window) continue;
        ASSERT_NE(kind, nullptr) << ClassName(*shown) << " is missing from the window list";
        EXPECT_EQ(ClassName(*shown), "kiv::" + std::string(kind->className));
        ++found[std::string(kind->className)];
    }
    for (const WindowKind& kind : WindowKinds())
        EXPECT_TRUE(found.count(std::string(kind.className)) || (kind.make && !kind.applyLanguage))
            << kind.className << " is neither made at start-up nor made on its own";
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

// Window captions as the switch sets them; nil where the designed German
// caption stays.
struct CaptionRow {
    const char* window;
    const char* english;
    const char* german;
};

TEST_F(WindowTextsWalk, DialogCaptionsInBothLanguages) {
    const CaptionRow rows[] = {
        {"TFansB", "Direction", "Blickrichtung"},
        {"TFansN", "Axonometry", "Normale Axonometrie"},
        {"TFansZ", "Perspective", "Zentralriss"},
        {"TFallgzyl", "Prismatic, cylindrical surfaces", nullptr},
        {"TFallgkeg", "Pyramid-, cone surface", nullptr},
        {"FBewegen", "Move, align", "Bewegen"},
        {"TFdaecher", "Housetops", "Dächer"},
        {"FDrehen", "Rotation about an axis", "Drehung um Achse"},
        {"TFdrehfl", "rotational surface (axis z-axis)", "Drehfläche (Achse z - Achse)"},
        {"TFdrehpar", "Parab. surface of rotation", "Drehparaboloid"},
        {"TFeckpunkte", "regular boring prism", "regelm. Bohrprisma"},
        {"TFEL", "Change characteristic of EDGES", "Kantenmerkmal ändern"},
        {"FNullst", "Function values", "Funktionswerte"},
        {"TFfarbe", "Color", "Farbe"},
        {"TFfreiform", "freeform surface", "Freiformfläche"},
        {"TFHP", "HP - surface", "HP - Fläche"},
        {"TFkonoid", "conoidal surface", "Konoid"},
        {"TFKreissek", "Sector", "Kreissektor"},
        {"FMatrix33", "Matrix (3x3)", "Matrix 3x3"},
        {"TFquader", "3D rectangular box", "Quader"},
        {"TFrechtpyr", "rectangle pyramid", "rechteckige Pyramide"},
        {"TFrohrflneu", "profile surface", "Profilfläche"},
        {"TFscherung", "shear", "Scherung"},
        {"TFschieb", "translational surface", "Schiebfläche"},
        {"TFskalxy", "Scale(x,y)", "Skalieren (x,y)"},
        {"FStreck", "central scaling", "zentrische Streckung"},
        {"TFstrlaendern", "Alter length of line", "Streckenlänge ändern"},
        {"TFtrennen", "cut(cross-section)", nullptr},
        {"FTrennenzyl", "cutting, along a curve", "Trennen, längs Kurve"},
        {"TFverbt", "developable surface", "Verbindungstorse"},
        {"TFWuerfelsp", "Cube,M(0/0/0)", "Würfel,M(0/0/0)"},
        {"TFuv", "Surface x=x(u,v), y=y(u,v), z=z(u,v)", "Fläche x=x(u,v), y=y(u,v), z=z(u,v)"},
        {"TFBKSverw", "BKS - Management", "BKS - Verwaltung"},
    };
    MainWindow window;
    const auto title = [&window](const char* name) {
        const auto* dialog = window.findChild<QDialog*>(QString::fromLatin1(name));
        return dialog ? dialog->windowTitle().toStdString() : std::string("no window ") + name;
    };
    switchTo(window, English);
    for (const CaptionRow& row : rows) EXPECT_EQ(title(row.window), row.english);
    switchTo(window, German);
    for (const CaptionRow& row : rows) {
        if (row.german) {
            EXPECT_EQ(title(row.window), row.german);
        }
    }
}

}  // namespace
}  // namespace kiv

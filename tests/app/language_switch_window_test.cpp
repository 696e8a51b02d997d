// The language switch reaches every window, open or kept for its next use:
// the print windows once used show their printer and paper in the new
// language, and every window and palette of a main window that has been
// opened and closed shows, after a switch, what the same one of a main window
// made in the other language shows after the same switch.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTimer>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/export_window_fixture.h"
#include "app/print_commands.h"
#include "app/view_column_panels.h"
#include "app/window_kinds.h"
#include "app/window_texts.h"
#include "commands/command_id.h"
#include "core/preferences.h"
#include "ui/dialogs/window_text.h"
#include "ui/export/drawing_print_window.h"
#include "ui/export/protocol_print_window.h"

namespace kiv::test {
namespace {

constexpr int32_t English = 0, German = 1;

void SwitchTo(MainWindow& window, int32_t language) {
    window.menuItem(language == English ? CommandId::English : CommandId::German)->trigger();
}

// Each window's texts in the order of its controls, keyed by the window's class
// and name and its place among windows of the same class and name.
using WindowKey = std::tuple<std::string, std::string, int>;
// A control by its class, its name and its place among the window's controls of that class and name.
using ControlKey = std::tuple<std::string, std::string, int, std::string>;
using OrderedTexts = std::map<ControlKey, QString>;

std::map<WindowKey, OrderedTexts> WindowTextsOf(const QWidget& mainWindow) {
    std::map<WindowKey, OrderedTexts> all;
    std::map<std::pair<std::string, std::string>, int> seen;
    for (const QDialog* dialog : mainWindow.findChildren<QDialog*>()) {
        const std::string name = dialog->objectName().toStdString();
        const std::string type = ClassName(*dialog);
        OrderedTexts& texts = all[{type, name, seen[{type, name}]++}];
        std::map<const QObject*, int> order = {{dialog, 0}};
        std::map<std::pair<std::string, QString>, int> controls;
        for (const QObject* child : dialog->findChildren<QObject*>())
            order.emplace(child, controls[{ClassName(*child), child->objectName()}]++);
        for (const auto& [place, text] : TextsOf(*dialog)) {
            // A value the window fills in while in use belongs to that use.
            if (place.control->property(WithoutOwnTextProperty).toBool()) continue;
            const QObject& control = *place.control;
            texts[{ClassName(control), control.objectName().toStdString(), order.at(&control), place.property}] = text;
        }
    }
    return all;
}

// The palettes beside the view column: each one's captions by its name.
std::map<std::string, std::vector<std::string>> PaletteTexts(const QWidget& mainWindow) {
    std::map<std::string, std::vector<std::string>> texts;
    for (const ViewColumnPanel* palette : mainWindow.findChildren<ViewColumnPanel*>()) {
        std::vector<std::string>& captions = texts[palette->objectName().toStdString()];
        for (const QLabel* label : palette->findChildren<QLabel*>()) captions.push_back(label->text().toStdString());
        for (const QAbstractButton* cell : palette->findChildren<QAbstractButton*>())
            captions.push_back(cell->text().toStdString());
    }
    return texts;
}

// Its windows, those made when needed too, each opened and closed once.
void OpenAndCloseWindows(MainWindow& window) {
    for (const WindowKind& kind : WindowKinds())
        if (kind.make && kind.applyLanguage) kind.make(&window);
    for (QDialog* dialog : window.findChildren<QDialog*>()) {
        if (!dialog->isWindow()) continue;
        dialog->show();
        ProcessEventsFor(1);
        dialog->hide();
    }
}

class LanguageSwitchTest : public ExportWindowTest {
protected:
    void SetUp() override {
        ExportWindowTest::SetUp();
        window->choosePrinter = [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(Path("page.pdf")));
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                              QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
            return true;
        };
    }
    // Opens the window through its menu command, reads the texts and closes it.
    template <class Window> std::map<std::string, std::string> openAndRead(void (*command)(MainWindow&)) {
        std::map<std::string, std::string> texts;
        QTimer::singleShot(0, window.get(), [this, &texts] {
            auto* shown = window->findChild<Window*>();
            if (!shown || !shown->isVisible()) return;
            texts = read(*shown);
            shown->reject();
        });
        command(*window);
        return texts;
    }
    static std::map<std::string, std::string> read(const QWidget& shown) {
        std::map<std::string, std::string> texts = {{"title", shown.windowTitle().toStdString()}};
        for (const char* name : {"DRname", "DRformat", "Label1", "Label4"})
            if (const auto* label = shown.findChild<QLabel*>(QString::fromLatin1(name)))
                texts[name] = label->text().toStdString();
        return texts;
    }
    template <class Window> std::map<std::string, std::string> readKept() {
        const auto* kept = window->findChild<Window*>();
        return kept ? read(*kept) : std::map<std::string, std::string>{};
    }
};

TEST_F(LanguageSwitchTest, LanguageSwitchReachesOpenWindows) {
    struct Expected {
        int32_t language;
        const char* drawingTitle;
        const char* printer;
        const char* paper;
        const char* format;
    };
    const Expected rows[] = {
        {German, "Drucken ...", "Drucker:", "Papier:", "A4  Hochformat"},
        {English, "Print ...", "Printer:", "Paper:", "A4  upright format"},
        {German, "Drucken ...", "Drucker:", "Papier:", "A4  Hochformat"},
    };
    SwitchTo(*window, German);
    const auto drawing = openAndRead<DrawingPrintWindow>(PrintDrawingCommand);
    const auto protocol = openAndRead<ProtocolPrintWindow>(PrintProtocolCommand);
    ASSERT_EQ(drawing.at("DRformat"), "A4  Hochformat");
    ASSERT_EQ(protocol.at("DRformat"), "A4  Hochformat");
    const std::string pdfGerman = drawing.at("DRname");
    for (const Expected& row : rows) {
        SCOPED_TRACE(row.language);
        SwitchTo(*window, row.language);
        // Kept hidden for the next use, and shown again.
        for (const auto& texts : {readKept<DrawingPrintWindow>(), openAndRead<DrawingPrintWindow>(PrintDrawingCommand)}) {
            EXPECT_EQ(texts.at("title"), row.drawingTitle);
            EXPECT_EQ(texts.at("Label1"), row.printer);
            EXPECT_EQ(texts.at("Label4"), row.paper);
            EXPECT_EQ(texts.at("DRformat"), row.format);
            EXPECT_EQ(texts.at("DRname") == pdfGerman, row.language == German) << texts.at("DRname");
        }
        for (const auto& texts : {readKept<ProtocolPrintWindow>(), openAndRead<ProtocolPrintWindow>(PrintProtocolCommand)}) {
            EXPECT_EQ(texts.at("DRformat"), row.format);
            EXPECT_EQ(texts.at("DRname") == pdfGerman, row.language == German) << texts.at("DRname");
        }
    }
}

// Windows left open while the language switches: a form window, the windows
// built on it with buttons of their own, a hand-written one, and a palette.
TEST_F(LanguageSwitchTest, WindowsLeftOpenFollowTheSwitch) {
    struct Shown {
        const char* window;  // a dialog, or a palette of the view column
        const char* control; // nil for the title
        const char* english;
        const char* german;
    };
    const Shown rows[] = {
        {"FDrehen", nullptr, "Rotation about an axis", "Drehung um Achse"},
        {"TFverbt", "Bvor", "&preview", "&Vorschau"},
        {"TFVrml", "Bhint", "S&ky color", "&Himmel"},
        {"TFfarbe", nullptr, "Color", "Farbe"},
        {"PANsr", "StaticText18", "Auxiliary views", "Seitenrisse"},
    };
    SwitchTo(*window, German);
    OpenAndCloseWindows(*window);
    const auto find = [this](const char* name) { return window->findChild<QWidget*>(QString::fromLatin1(name)); };
    for (const Shown& row : rows) {
        ASSERT_NE(find(row.window), nullptr) << row.window;
        find(row.window)->show();
    }
    for (const int32_t language : {English, German, English}) {
        SwitchTo(*window, language);
        for (const Shown& row : rows) {
            const QWidget* shown = find(row.window);
            const QWidget* control = row.control ? shown->findChild<QWidget*>(QString::fromLatin1(row.control)) : shown;
            ASSERT_NE(control, nullptr) << row.window << " " << row.control;
            const auto* label = qobject_cast<const QLabel*>(control);
            const auto* button = qobject_cast<const QAbstractButton*>(control);
            const QString text = label ? label->text() : button ? button->text() : control->windowTitle();
            EXPECT_EQ(text.toStdString(), language == English ? row.english : row.german) << row.window;
        }
    }
}

// Every window opened and closed once, then switched, against the same window
// of a main window made in the other language, opened and switched alike.
TEST_F(LanguageSwitchTest, EveryOpenedWindowShowsTheNewLanguage) {
    SwitchTo(*window, German);
    OpenAndCloseWindows(*window);
    prefs().CurrentLanguage = English;
    MainWindow madeInEnglish;
    OpenAndCloseWindows(madeInEnglish);
    for (const int32_t language : {English, German, English}) {
        SCOPED_TRACE(language);
        SwitchTo(*window, language);
        const auto opened = WindowTextsOf(*window);
        SwitchTo(madeInEnglish, language);
        const auto fresh = WindowTextsOf(madeInEnglish);
        ASSERT_GT(fresh.size(), 60u) << "the scan found too few windows";
        EXPECT_EQ(PaletteTexts(*window), PaletteTexts(madeInEnglish));
        for (const auto& [key, texts] : fresh) {
            const auto found = opened.find(key);
            ASSERT_NE(found, opened.end()) << std::get<0>(key) << " " << std::get<1>(key);
            for (const auto& [place, text] : texts) {
                const auto other = found->second.find(place);
                const QString shown = other == found->second.end() ? QStringLiteral("(none)") : other->second;
                EXPECT_EQ(shown.toStdString(), text.toStdString())
                    << std::get<0>(key) << " " << std::get<1>(key) << ": " << std::get<0>(place) << " "
                    << std::get<1>(place) << " " << std::get<2>(place) << " " << std::get<3>(place);
            }
        }
    }
}

}  // namespace
}  // namespace kiv::test

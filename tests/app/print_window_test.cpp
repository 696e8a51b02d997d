// The print windows print to a PDF file, which the standard readers of
// poppler-utils measure: the page size and the lines of the drawing.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTest>
#include <algorithm>
#include <climits>
#include <cmath>
#include <regex>
#include <set>
#include <sstream>

#include "app/export_window_fixture.h"
#include "app/print_commands.h"
#include "core/message_catalogue.h"
#include "export/print_layout.h"
#include "export/printer_page.h"
#include "i18n/print_dialog_texts.h"
#include "support/command_output.h"
#include "support/protocol_lines.h"
#include "ui/export/drawing_print_window.h"
#include "ui/export/print_preview_sheet.h"
#include "ui/export/protocol_print_window.h"

namespace kiv::test {
namespace {

constexpr double MmPerPoint = 25.4 / 72;

struct Line {
    double x1, y1, x2, y2;  // mm from the sheet's top-left corner
    double length() const { return std::hypot(x2 - x1, y2 - y1); }
};

// The straight pieces of the SVG paths that pdftocairo writes, in millimetres.
std::vector<Line> SvgLines(const std::string& svg) {
    std::vector<Line> lines;
    const std::regex path(R"(<path[^>]*/>)"), data(R"( d=\"([^\"]*)\")"), matrix(R"(transform=\"matrix\(([^)]*)\))");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator(); ++it) {
        const std::string element = it->str();
        std::smatch found;
        if (!std::regex_search(element, found, data)) continue;
        const std::string pathData = found[1].str();
        double m[6] = {1, 0, 0, 1, 0, 0};
        if (std::regex_search(element, found, matrix)) {
            std::string numbers = found[1].str();
            for (char& c : numbers) if (c == ',') c = ' ';
            std::istringstream in(numbers);
            for (double& value : m) in >> value;
        }
        std::istringstream d(pathData);
        std::string token;
        char command = 'M';
        double x = 0, y = 0, startX = 0, startY = 0;
        auto point = [&](double px, double py, double& outX, double& outY) {
            outX = (m[0] * px + m[2] * py + m[4]) * MmPerPoint;
            outY = (m[1] * px + m[3] * py + m[5]) * MmPerPoint;
        };
        while (d >> token) {
            if (std::isalpha(static_cast<unsigned char>(token[0]))) {
                command = token[0];
                if (command == 'Z' || command == 'z') {
                    double ax, ay, bx, by;
                    point(x, y, ax, ay);
                    point(startX, startY, bx, by);
                    lines.push_back({ax, ay, bx, by});
                    x = startX, y = startY;
                }
                continue;
            }
            const double px = std::stod(token);
            double py = 0;
            d >> py;
            if (command == 'L') {
                double ax, ay, bx, by;
                point(x, y, ax, ay);
                point(px, py, bx, by);
                lines.push_back({ax, ay, bx, by});
            } else if (command == 'M') {
                startX = px, startY = py;
            } else if (command == 'C') {
                double skip;
                d >> skip >> skip >> skip >> skip;  // only straight lines are measured
                continue;
            }
            x = px, y = py;
        }
    }
    return lines;
}

class PrintWindowTest : public ExportWindowTest {
protected:
    void SetUp() override {
        ExportWindowTest::SetUp();
        pdf = Path("drawing.pdf");
        window->choosePrinter = [this](QPrinter& printer) {
            ++setups;
            if (!confirmSetup) return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf));
            printer.setPageLayout(paper);
            return true;
        };
    }
    // The step runs in the print window once it is shown; a window the step leaves open is closed.
    template <class Window> void InWindow(std::function<void(Window&)> step) {
        QTimer::singleShot(0, window.get(), [this, step] {
            auto* shown = window->findChild<Window*>();
            if (!shown || !shown->isVisible()) return;
            step(*shown);
            if (shown->isVisible()) shown->reject();
        });
    }
    template <class Widget> static Widget* Child(QWidget& parent, const char* name) {
        auto* widget = parent.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static void Choose(QWidget& parent, const char* name, int index) {
        QComboBox* box = Child<QComboBox>(parent, name);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    static void Click(QWidget& parent, const char* name) {
        QTest::mouseClick(Child<QAbstractButton>(parent, name), Qt::LeftButton);
    }
    // Ends the entry of the text in the edit with Enter.
    static void Enter(QWidget& parent, const char* name, const QString& text) {
        QLineEdit* edit = Child<QLineEdit>(parent, name);
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    static std::string Read(const std::string& command, const std::string& program) {
        const CommandOutput output = RunCommand(command);
        EXPECT_EQ(output.status, 0) << program << " (tools/install-deps.sh installs poppler-utils) failed: " << command;
        return output.out;
    }
    bool Printed() const { return QFile::exists(QString::fromStdString(pdf)); }
    std::vector<Line> PrintedLines() {
        const std::string svg = Path("drawing.svg");
        Read("pdftocairo -svg '" + pdf + "' '" + svg + "'", "pdftocairo");
        return SvgLines(Bytes(svg));
    }
    // The page the sheet shows and the page the print gets, whose mapping it shares.
    static std::pair<PrintedPage, PrintedPage> SheetAndPrint(DrawingPrintWindow& w) {
        const std::optional<PrintedPage>& shown = w.shownPreview();
        const std::optional<PrintedPage> printed = w.pageToPrint();
        EXPECT_TRUE(shown && printed);
        return {shown.value_or(PrintedPage{}), printed.value_or(PrintedPage{})};
    }

    std::string pdf;
    int setups = 0;
    bool confirmSetup = true;
    QPageLayout paper{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                      QPageLayout::Millimeter};
};

// The longest line of a page, in millimetres.
double LongestLineMm(const PrintedPage& page) {
    double longest = 0;
    for (const PageSegment& s : PageSegments(page.mapping))
        longest = std::max(longest, static_cast<double>(std::hypot(s.to.x - s.from.x, s.to.y - s.from.y) /
                                                        page.mapping.resolution.pixelsPerMmX));
    return longest;
}

TEST_F(PrintWindowTest, AFrontViewAtOneToOnePrintsTheCubeEdgeAtItsTrueLength) {
    window->showFront();
    InWindow<DrawingPrintWindow>([](DrawingPrintWindow& w) {
        Choose(w, "einh", 2);  // dm: the unit cube's edge is 100 mm
        Click(w, "Canp");      // fit off
        Choose(w, "Cozeich", 0);  // 1 : 1
        Click(w, "Button2");
    });
    PrintDrawingCommand(*window);
    EXPECT_EQ(setups, 1);
    ASSERT_TRUE(Printed());

    const std::string info = Read("pdfinfo '" + pdf + "'", "pdfinfo");
    std::smatch size;
    ASSERT_TRUE(std::regex_search(info, size, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"))) << info;
    EXPECT_NEAR(std::stod(size[1]) * MmPerPoint, 210, 0.5);
    EXPECT_NEAR(std::stod(size[2]) * MmPerPoint, 297, 0.5);

    const std::vector<Line> lines = PrintedLines();
    ASSERT_FALSE(lines.empty());
    double left = 1e9, bottom = -1e9, longest = 0;
    for (const Line& line : lines) {
        longest = std::max(longest, line.length());
        left = std::min({left, line.x1, line.x2});
        bottom = std::max({bottom, line.y1, line.y2});
    }
    EXPECT_NEAR(longest, 100, 0.5);
    // The lower-left corner: the 10 mm margin and the drawing's own margin of 5 % of 100 mm.
    EXPECT_NEAR(left, 15, 0.5);
    EXPECT_NEAR(bottom, 297 - 15, 0.5);
}

// However the scale edits were left, the preview on the sheet shows the
// drawing at the ratio they show: the unit cube's edge, in cm, is 10 mm times
// that ratio.
TEST_F(PrintWindowTest, PreviewUsesTheRatioShown) {
    window->showFront();
    struct Case {
        const char* path;
        const char* nature;  // typed into the edit; nothing: the fitted ratio left standing
        std::function<void(DrawingPrintWindow&)> preview;
    };
    const auto button = [](DrawingPrintWindow& w) { Click(w, "Button4"); };
    const std::vector<Case> cases = {
        {"fit unticked, the button", nullptr, button},
        {"typed, the button's key", "0.2",
         [](DrawingPrintWindow& w) { QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier); }},
        {"typed, Enter, the button", "0.25", [button](DrawingPrintWindow& w) {
             QTest::keyClick(Child<QLineEdit>(w, "Enatur"), Qt::Key_Return);
             button(w);
         }},
        {"typed, the window closed and opened again", "0.4", {}},
        {"shown again, the button", nullptr, button},
    };
    for (const Case& c : cases) {
        double shownRatio = 0, edgeOnSheet = 0;
        InWindow<DrawingPrintWindow>([&](DrawingPrintWindow& w) {
            if (Child<QCheckBox>(w, "Canp")->isChecked()) Click(w, "Canp");
            QLineEdit* nature = Child<QLineEdit>(w, "Enatur");
            if (c.nature) {
                w.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
                nature->setFocus();
                nature->selectAll();
                QTest::keyClicks(nature, QString::fromLatin1(c.nature));
            }
            shownRatio = Child<QLineEdit>(w, "Ezei")->text().toDouble() / nature->text().toDouble();
            if (!c.preview) return;
            const int setupsBefore = setups;
            bool pressed = false;
            QPushButton* previewButton = Child<QPushButton>(w, "Button4");
            const QMetaObject::Connection press =
                QObject::connect(previewButton, &QPushButton::clicked, [&pressed] { pressed = true; });
            c.preview(w);
            // The key clicks the button a moment later.
            const bool previewed = ProcessEventsUntil([&pressed] { return pressed; });
            QObject::disconnect(press);
            ASSERT_TRUE(previewed) << c.path;
            EXPECT_EQ(setups, setupsBefore) << c.path;  // Enter in an edit sets no printer up
            ASSERT_TRUE(w.shownPreview()) << c.path;
            edgeOnSheet = LongestLineMm(*w.shownPreview());
        });
        PrintDrawingCommand(*window);
        if (!c.preview) continue;
        EXPECT_NEAR(edgeOnSheet, 10 * shownRatio, 0.5) << c.path;
    }
    EXPECT_FALSE(Printed());
}

// Enter means something only in the offset, scale and caption edits, which
// check their entry; from no control does it set the printer up or press a button.
TEST_F(PrintWindowTest, EnterInThePrintWindowNeverStartsSetUp) {
    std::set<std::string> reached;
    int otherWindows = 0;
    InWindow<DrawingPrintWindow>([&](DrawingPrintWindow& w) {
        // A button that Enter pressed would open a window of its own: it is counted and closed.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&w, &otherWindows] {
            QWidget* other = QApplication::activeModalWidget();
            if (other && other != &w) ++otherWindows, other->close();
        });
        closer.start(20);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        const int setupsBefore = setups;
        const auto enter = [&](QWidget* focus, const std::string& name) {
            QTest::keyClick(focus, Qt::Key_Return);
            QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
            QTest::qWait(30);
            EXPECT_EQ(setups, setupsBefore) << name;
            EXPECT_TRUE(w.isVisible()) << name;
        };
        // The scale edits and list take the focus only with fit off; each caption edit only when chosen.
        for (const bool fit : {true, false}) {
            if (Child<QCheckBox>(w, "Canp")->isChecked() != fit) Click(w, "Canp");
            std::set<QWidget*> done;
            for (int caption = 0; caption < CaptionCount; ++caption) {
                Child<QSpinBox>(w, "UD")->setValue(caption);
                for (QWidget* control : w.findChildren<QWidget*>()) {
                    if (!control->isVisibleTo(&w) || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus))
                        continue;
                    control->setFocus(Qt::TabFocusReason);
                    QWidget* focus = QApplication::focusWidget();
                    if (!focus || !done.insert(focus).second) continue;
                    const std::string name = control->objectName().toStdString();
                    reached.insert(name);
                    enter(focus, name);
                }
            }
        }
        EXPECT_TRUE(headless.messages().empty()) << headless.messages().front().text;
        // The edits still check their entry on Enter, and keep the focus after a refusal.
        struct Refused {
            const char* name;
            const char* text;
            int message;
        };
        const Refused refused[] = {{"ox", "x", 143}, {"oy", "", 146}, {"Ezei", "x", 147}, {"Enatur", "", 148}};
        for (const auto& [name, text, message] : refused) {
            headless.clear();
            QLineEdit* edit = Child<QLineEdit>(w, name);
            edit->setFocus();
            edit->setText(QString::fromLatin1(text));
            enter(edit, name);
            EXPECT_TRUE(Shown(MessageText(message))) << name;
            EXPECT_EQ(QApplication::focusWidget(), edit) << name;
            edit->setText("2");
            QTest::keyClick(edit, Qt::Key_Return);
        }
        headless.clear();
        Child<QLineEdit>(w, "Caption0")->setText("Titel");
        Child<QSpinBox>(w, "UD")->setValue(5);
        enter(Child<QLineEdit>(w, "Caption0"), "Caption0");
        EXPECT_TRUE(headless.messages().empty());
        const std::optional<PrintedPage> page = w.pageToPrint();
        ASSERT_TRUE(page);
        EXPECT_FLOAT_EQ(page->mapping.offsetX, 2);
        EXPECT_FLOAT_EQ(page->mapping.offsetY, 2);
        EXPECT_FLOAT_EQ(page->mapping.scale, -1);
        EXPECT_EQ(page->captions[5], "Titel");
    });
    PrintDrawingCommand(*window);
    EXPECT_EQ(setups, 1);  // the one before the first use
    EXPECT_EQ(otherWindows, 0);
    EXPECT_FALSE(Printed());
    for (const char* name : {"UD1", "einh", "DRFonts", "Cozeich", "UD", "Canp", "Cmm", "Ezei", "Enatur", "ox", "oy",
                             "Caption0", "Caption5", "Button1", "Button2", "Button3", "Button4"})
        EXPECT_TRUE(reached.count(name)) << name << " never had the focus";
}

TEST_F(PrintWindowTest, AnEmptyDrawingIsRefusedWithAMessageAndNothingPrinted) {
    headless.queueAnswer(Answer::No);
    window->newProject();
    ASSERT_EQ(model().DisplayListHead, nullptr);
    bool stillOpen = false;
    InWindow<DrawingPrintWindow>([&stillOpen](DrawingPrintWindow& w) {
        Click(w, "Button2");
        Click(w, "Button4");  // the sheet stays blank
        EXPECT_FALSE(w.shownPreview());
        stillOpen = w.isVisible();
    });
    PrintDrawingCommand(*window);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(Shown(PrintDialogText(DrawingPrintWindowName, "EmptyDrawing", prefs().CurrentLanguage)));
    EXPECT_FALSE(Printed());
}

TEST_F(PrintWindowTest, ACancelledSetUpOrEscPrintsNothing) {
    // Before the first use the printer is asked for; cancelled, no window opens.
    confirmSetup = false;
    bool opened = false;
    InWindow<ProtocolPrintWindow>([&opened](ProtocolPrintWindow& w) { opened = true, Click(w, "Button2"); });
    PrintProtocolCommand(*window);
    InWindow<DrawingPrintWindow>([&opened](DrawingPrintWindow& w) { opened = true, Click(w, "Button2"); });
    PrintDrawingCommand(*window);
    EXPECT_EQ(setups, 2);
    EXPECT_FALSE(opened);
    QCoreApplication::processEvents();  // the steps for the windows that never opened
    confirmSetup = true;
    InWindow<DrawingPrintWindow>([](DrawingPrintWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); });
    PrintDrawingCommand(*window);
    EXPECT_EQ(setups, 3);
    EXPECT_FALSE(Printed());
}

TEST_F(PrintWindowTest, InvalidScaleAndOffsetEntriesAreNamedAndKeepTheOldValues) {
    struct Case {
        const char* edit;
        const char* text;
        int message;
    };
    const std::vector<Case> cases = {{"ox", "", 144}, {"ox", "1,5", 143}, {"oy", " ", 146}, {"oy", "x", 145},
                                     {"Ezei", "", 148}, {"Enatur", "0", 147}, {"Enatur", "-2", 147}};
    InWindow<DrawingPrintWindow>([&](DrawingPrintWindow& w) {
        Click(w, "Canp");  // fit off: the scale edits take input
        for (const Case& c : cases) {
            headless.clear();
            Enter(w, c.edit, QString::fromUtf8(c.text));
            EXPECT_TRUE(Shown(MessageText(c.message))) << c.edit << " '" << c.text << "'";
        }
        // The page waits for the entries left refused; the first, the drawing part, is named again.
        headless.clear();
        EXPECT_FALSE(w.pageToPrint());
        EXPECT_TRUE(Shown(MessageText(148)));
        headless.clear();
        Enter(w, "Ezei", "2");
        Enter(w, "Enatur", "4");
        Enter(w, "ox", "-3.5");
        Enter(w, "oy", "0");
        EXPECT_TRUE(headless.messages().empty());
        const std::optional<PrintedPage> page = w.pageToPrint();
        ASSERT_TRUE(page);
        EXPECT_FLOAT_EQ(page->mapping.scale, -0.5f);
        EXPECT_FLOAT_EQ(page->mapping.offsetX, -3.5f);
        EXPECT_FLOAT_EQ(page->mapping.offsetY, 0);
    });
    PrintDrawingCommand(*window);
    EXPECT_FALSE(Printed());
}

// An offset or scale edit left with an entry that does not read names it and
// gets the keyboard back, however it is left and however often, its text
// unchanged since the last message; the preview does not open meanwhile.
TEST_F(PrintWindowTest, AnOffsetFieldCannotBeLeftEmpty) {
    struct Entry {
        const char* name;
        const char* text;
        int message;
        const char* other;  // a field to click
    };
    const Entry entries[] = {{"ox", "", 144, "oy"},        {"ox", "x", 143, "oy"},       {"oy", " ", 146, "ox"},
                             {"oy", "1,5", 145, "ox"},     {"Ezei", "", 148, "Enatur"}, {"Ezei", "0", 147, "Enatur"},
                             {"Enatur", "", 148, "Ezei"}, {"Enatur", "-2", 147, "Ezei"}};
    struct Leave {
        const char* way;
        std::function<void(DrawingPrintWindow&, QLineEdit&, const char*)> leave;
    };
    const Leave leaves[] = {
        {"Tab", [](DrawingPrintWindow&, QLineEdit& edit, const char*) { QTest::keyClick(&edit, Qt::Key_Tab); }},
        {"a click on another field",
         [](DrawingPrintWindow& w, QLineEdit&, const char* other) {
             QTest::mouseClick(Child<QLineEdit>(w, other), Qt::LeftButton);
         }},
        {"Vorschau", [](DrawingPrintWindow& w, QLineEdit&, const char*) { Click(w, "Button4"); }},
    };
    // The message, and no other, was shown since the last clear.
    const auto onlyShown = [this](int message) {
        const std::vector<MessageRequest>& shown = headless.messages();
        return !shown.empty() && std::all_of(shown.begin(), shown.end(), [message](const MessageRequest& m) {
            return m.text.find(MessageText(message)) != std::string::npos;
        });
    };
    int previews = 0;
    InWindow<DrawingPrintWindow>([&](DrawingPrintWindow& w) {
        QTimer closer;  // a preview that opened would wait for this
        QObject::connect(&closer, &QTimer::timeout, [&w, &previews] {
            QWidget* other = QApplication::activeModalWidget();
            if (other && other != &w) ++previews, other->close();
        });
        closer.start(20);
        Click(w, "Canp");  // fit off: the scale edits take input
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&w] { return w.isActiveWindow(); }));
        for (const Entry& e : entries)
            for (const Leave& l : leaves) {
                const std::string what = std::string(e.name) + " '" + e.text + "', " + l.way;
                QLineEdit* edit = Child<QLineEdit>(w, e.name);
                edit->setFocus();
                edit->setText(QString::fromLatin1(e.text));
                headless.clear();
                QTest::keyClick(edit, Qt::Key_Return);
                EXPECT_TRUE(onlyShown(e.message)) << what << ", Enter";
                for (int time = 1; time <= 2; ++time) {
                    headless.clear();  // the message closed
                    l.leave(w, *edit, e.other);
                    QCoreApplication::processEvents();  // the keyboard comes back
                    EXPECT_TRUE(onlyShown(e.message)) << what << ", time " << time;
                    EXPECT_EQ(QApplication::focusWidget(), edit) << what << ", time " << time;
                }
                edit->setText("1");
                QTest::keyClick(edit, Qt::Key_Return);
            }
        // Leaving one empty offset for the other, also empty, names only the first.
        QLineEdit* x = Child<QLineEdit>(w, "ox");
        QLineEdit* y = Child<QLineEdit>(w, "oy");
        y->setText("");
        x->setFocus();
        x->setText("");
        headless.clear();
        QTest::mouseClick(y, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(onlyShown(144));
        EXPECT_EQ(QApplication::focusWidget(), x);
        EXPECT_FALSE(w.pageToPrint());
        x->setText("1");
        y->setText("2");
        const std::optional<PrintedPage> page = w.pageToPrint();
        ASSERT_TRUE(page);
        EXPECT_FLOAT_EQ(page->mapping.offsetX, 1);
        EXPECT_FLOAT_EQ(page->mapping.offsetY, 2);
    });
    PrintDrawingCommand(*window);
    EXPECT_EQ(previews, 0);
    EXPECT_FALSE(Printed());
}

TEST_F(PrintWindowTest, TheWindowShowsThePrinterAndTheCaptionsPrintAtTheirPositions) {
    InWindow<DrawingPrintWindow>([](DrawingPrintWindow& w) {
        EXPECT_EQ(Child<QLabel>(w, "DRformat")->text(), "A4  Hochformat");
        EXPECT_TRUE(Child<QCheckBox>(w, "Canp")->isChecked());
        EXPECT_FALSE(Child<QComboBox>(w, "Cozeich")->isVisibleTo(&w));
        EXPECT_EQ(Child<QSpinBox>(w, "UD1")->value(), 1);
        // Scroll position 3 shows field 2, "unten links", which prints bottom left.
        Child<QSpinBox>(w, "UD")->setValue(3);
        EXPECT_TRUE(Child<QLineEdit>(w, "Caption2")->isVisibleTo(&w));
        EXPECT_FALSE(Child<QLineEdit>(w, "Caption0")->isVisibleTo(&w));
        Child<QLineEdit>(w, "Caption2")->setText("links");
        Child<QLineEdit>(w, "Caption4")->setText("Titel");
        const std::optional<PrintedPage> page = w.pageToPrint();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->captions[3], "links");
        EXPECT_EQ(page->captions[1], "Titel");
        EXPECT_EQ(page->penFactor, 2);
    });
    PrintDrawingCommand(*window);
    EXPECT_EQ(printerPage().PrintAreaWidth, 190);
    EXPECT_EQ(printerPage().PrintAreaHeight, 277);
    EXPECT_EQ(printerPage().PrintOffsetX, 10);
}

// "Maßstab:" names the scale list: it shows only with the list, the list at its right on the same line.
// Where a page's red lines lie on the sheet, in its pixels.
struct PixelBox {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    void take(int x, int y) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    int width() const { return right - left; }
};

// The red pixels of the printable area drawn, inside its frame.
PixelBox DrawnBox(const QImage& image) {
    PixelBox box;
    for (int y = 1; y + 1 < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100) box.take(x, y);
        }
    return box;
}

// The lines of the printed page at the sheet's pixels per millimetre.
PixelBox MappedBox(const PrintedPage& printed, double pixelsPerMm) {
    PixelBox box;
    const double scale = pixelsPerMm / static_cast<double>(printed.mapping.resolution.pixelsPerMmX);
    for (const PageSegment& s : PageSegments(printed.mapping))
        for (const Vector2& end : {s.from, s.to})
            box.take(static_cast<int>(std::lround(static_cast<double>(end.x) * scale)),
                     static_cast<int>(std::lround(static_cast<double>(end.y) * scale)));
    return box;
}

// Black ticks along the bottom and the left edge of the printable area.
bool RulerDrawn(const QImage& image, double pixelsPerMm) {
    const int strip = static_cast<int>(std::lround(5 * pixelsPerMm));
    int bottom = 0, left = 0;
    for (int y = 1; y + 1 < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() > 60) continue;
            bottom += y >= image.height() - strip;
            left += x < strip;
        }
    return bottom > 10 && left > 10;
}

// The sheet has the paper's proportions and shows the page as the print
// mapping places it, after each change that moves the page: the drawing's
// box on the sheet moves with the offsets and scales with the ratio.
TEST_F(PrintWindowTest, ThePrintWindowDrawsItsPreview) {
    window->showFront();
    InWindow<DrawingPrintWindow>([this](DrawingPrintWindow& w) {
        double k = 0;  // sheet pixels per millimetre
        QImage area;
        const auto sheetShows = [&w, &k, &area](const char* change) {
            SCOPED_TRACE(change);
            const QWidget* paper = Child<QWidget>(w, "Shape1");
            auto* printable = Child<PreviewPage>(w, "panelx");
            const PrinterPageData& d = printerPage();
            EXPECT_NEAR(paper->width(), paper->height() * d.PaperWidth / double(d.PaperHeight), 1);
            const auto [shown, printed] = SheetAndPrint(w);
            k = static_cast<double>(shown.mapping.resolution.pixelsPerMmX);
            EXPECT_EQ(shown.mapping.resolution.pixelsPerMmY, shown.mapping.resolution.pixelsPerMmX);
            EXPECT_NEAR(printable->x() - paper->x(), d.PrintOffsetX * k, 1);
            EXPECT_NEAR(printable->y() - paper->y(), d.PrintOffsetY * k, 1);
            EXPECT_NEAR(printable->width(), d.PrintAreaWidth * k, 1);
            EXPECT_NEAR(printable->height(), d.PrintAreaHeight * k, 1);
            EXPECT_EQ(shown.mapping.scale, printed.mapping.scale);
            EXPECT_EQ(shown.mapping.offsetX, printed.mapping.offsetX);
            EXPECT_EQ(shown.mapping.offsetY, printed.mapping.offsetY);
            EXPECT_EQ(shown.mapping.printHeight, printed.mapping.printHeight);
            area = printable->grab().toImage();
            const PixelBox drawn = DrawnBox(area), mapped = MappedBox(printed, k);
            EXPECT_NEAR(drawn.left, mapped.left, 2);
            EXPECT_NEAR(drawn.right, mapped.right, 2);
            EXPECT_NEAR(drawn.top, mapped.top, 2);
            EXPECT_NEAR(drawn.bottom, mapped.bottom, 2);
            return drawn;
        };
        // Drawn a while after the window was painted.
        ASSERT_TRUE(ProcessEventsUntil([&w] { return w.shownPreview().has_value(); }));
        const PixelBox fitted = sheetShows("shown");
        EXPECT_FALSE(RulerDrawn(area, k));
        Choose(w, "einh", 2);  // dm: the unit cube is 100 mm wide at 1 : 1
        sheetShows("the drawing unit");
        Choose(w, "Cozeich", 1);
        const PixelBox half = sheetShows("1 : 2");
        EXPECT_NEAR(half.width(), 50 * k, 2);
        Enter(w, "Enatur", "1");
        const PixelBox whole = sheetShows("Enatur left");
        EXPECT_NEAR(whole.width(), 100 * k, 2);
        // Measured from the lower-left corner of the printable area, where the drawing's starts.
        const int areaHeight = area.height();
        EXPECT_NEAR(whole.left, 2 * half.left, 1);
        EXPECT_NEAR(areaHeight - whole.bottom, 2 * (areaHeight - half.bottom), 1);
        Enter(w, "Ezei", "0.5");
        const PixelBox shrunk = sheetShows("Ezei left");
        EXPECT_NEAR(shrunk.width(), half.width(), 1);
        Enter(w, "ox", "20");
        const PixelBox right = sheetShows("ox left");
        EXPECT_NEAR(right.left - shrunk.left, 20 * k, 1);
        EXPECT_EQ(right.bottom, shrunk.bottom);
        Enter(w, "oy", "30");
        const PixelBox up = sheetShows("oy left");
        EXPECT_NEAR(right.bottom - up.bottom, 30 * k, 1);
        EXPECT_EQ(up.left, right.left);
        // Typed and not yet left, an offset shows once the window was painted again.
        Child<QLineEdit>(w, "ox")->setText("25");
        w.update();
        ASSERT_TRUE(ProcessEventsUntil([&w] { return w.shownPreview()->mapping.offsetX == 25; }));
        EXPECT_NEAR(sheetShows("a repaint").left - up.left, 5 * k, 1);
        Child<QCheckBox>(w, "Cmm")->click();
        sheetShows("cm-Skala");
        EXPECT_TRUE(RulerDrawn(area, k));
        Click(w, "Canp");  // fitted again, the offsets back at 0
        const PixelBox refitted = sheetShows("fit");
        EXPECT_NEAR(refitted.left, fitted.left, 1);
        EXPECT_NEAR(refitted.width(), fitted.width(), 1);
        EXPECT_NEAR(refitted.bottom, fitted.bottom, 1);
        // Another paper, turned: the sheet follows it a while after the set-up.
        paper = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5),
                            QPageLayout::Millimeter);
        Click(w, "Button1");
        ASSERT_TRUE(ProcessEventsUntil([&w] {
            return w.shownPreview() && w.shownPreview()->mapping.printWidth == printerPage().PrintAreaWidth;
        }));
        EXPECT_GT(printerPage().PaperWidth, printerPage().PaperHeight);
        sheetShows("printer set-up");
        Click(w, "Button4");
        sheetShows("Vorschau");
    });
    PrintDrawingCommand(*window);
    EXPECT_EQ(setups, 2);
    EXPECT_FALSE(Printed());
}

TEST_F(PrintWindowTest, TheScaleLabelStandsBesideItsList) {
    InWindow<DrawingPrintWindow>([](DrawingPrintWindow& w) {
        const QLabel* label = Child<QLabel>(w, "Label10");
        const QComboBox* list = Child<QComboBox>(w, "Cozeich");
        EXPECT_EQ(label->buddy(), list);
        for (const bool fit : {true, false}) {
            if (Child<QCheckBox>(w, "Canp")->isChecked() != fit) Click(w, "Canp");
            QApplication::processEvents();
            EXPECT_EQ(list->isVisibleTo(&w), !fit) << "fit " << fit;
            EXPECT_EQ(label->isVisibleTo(&w), list->isVisibleTo(&w)) << "fit " << fit;
        }
        const QRect l = label->geometry(), c = list->geometry();
        EXPECT_GE(c.left(), l.right());
        EXPECT_LT(c.left() - l.right(), 40);
        EXPECT_TRUE(c.top() < l.bottom() && l.top() < c.bottom());
        EXPECT_FALSE(label->text().isEmpty());
    });
    PrintDrawingCommand(*window);
}

// The drawing as it stands on screen, one picture as wide as the printable
// area of 190 mm, its proportions kept.
TEST_F(PrintWindowTest, TheDrawingPrintsAsAPictureAcrossThePrintableArea) {
    window->showFront();
    const QImage drawing = window->drawingArea->drawingImage();
    ASSERT_GT(drawing.width(), drawing.height());
    PrintDrawingAsPictureCommand(*window);
    EXPECT_EQ(setups, 1);
    ASSERT_TRUE(Printed());
    const std::string list = Read("pdfimages -list '" + pdf + "'", "pdfimages");
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const std::regex row(R"(\n\s*1\s+0\s+image\s+(\d+)\s+(\d+)(?:\s+\S+){7}\s+(\d+)\s+(\d+))");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(list, found, row)) << list;
    EXPECT_EQ(std::stoi(found[1]), drawing.width());
    EXPECT_EQ(std::stoi(found[2]), drawing.height());
    const double ppi = drawing.width() / (190 / 25.4);
    EXPECT_NEAR(std::stod(found[3]), ppi, 1.5);
    EXPECT_NEAR(std::stod(found[4]), ppi, 1.5);
}

TEST_F(PrintWindowTest, WithoutAPrinterOrAfterACancelledSetUpNoPictureIsPrinted) {
    window->NoPrinter = 1;
    PrintDrawingAsPictureCommand(*window);
    EXPECT_TRUE(Shown(MessageText(90)));
    EXPECT_EQ(setups, 0);
    window->NoPrinter = 0;
    confirmSetup = false;
    PrintDrawingAsPictureCommand(*window);
    EXPECT_EQ(setups, 1);
    EXPECT_FALSE(Printed());
}

TEST_F(PrintWindowTest, TheProtocolPrintsItsLinesFourPointTwoMillimetresApart) {
    InWindow<ProtocolPrintWindow>([](ProtocolPrintWindow& w) {
        EXPECT_EQ(Child<QSpinBox>(w, "UD")->value(), 35);
        Click(w, "Button2");
    });
    AppendProtocolLines({"PUNKT gruen,1,P", "  (1,2,3)"});
    PrintProtocolCommand(*window);
    ASSERT_TRUE(Printed());
    const std::string words = Read("pdftotext -bbox '" + pdf + "' -", "pdftotext");
    const std::regex word(R"(<word xMin=\"([\d.]+)\" yMin=\"([\d.]+)\"[^>]*>([^<]*)</word>)");
    std::vector<std::pair<double, double>> lineStarts;  // mm of the first word of each line
    for (auto it = std::sregex_iterator(words.begin(), words.end(), word); it != std::sregex_iterator(); ++it) {
        const std::string text = (*it)[3].str();
        if (text == "EW" || text == "PUNKT")
            lineStarts.push_back({std::stod((*it)[1]) * MmPerPoint, std::stod((*it)[2]) * MmPerPoint});
    }
    ASSERT_EQ(lineStarts.size(), 2u) << words;
    EXPECT_NEAR(lineStarts[0].first, 18, 0.5);  // 8 mm into the printable area, which starts at 10 mm
    EXPECT_NEAR(lineStarts[1].first, 18, 0.5);
    EXPECT_NEAR(lineStarts[1].second - lineStarts[0].second, 4.2, 0.2);
}

}  // namespace
}  // namespace kiv::test

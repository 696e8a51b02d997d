// The converter's menu item: its window converts the files chosen in the open
// dialog into projects beside them, and its label tells whether all went well.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/preferences.h"
#include "export/old_files_choice.h"
#include "support/paths.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

// Runs the old-file converter's window against a temporary copy of the fixture files, with a
// scripted function in place of the open dialog. Each press of the convert button takes the next
// entry of answers and logs what was asked in requests, which the test compares after the window
// has closed. The remembered choice is reset before and after each test, so that none starts from
// another's folder or filter.
class OldFilesWindowTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        ResetOldFilesChoice();
        ASSERT_TRUE(folder.isValid());
        fs::copy(test::FixturePath("old"), Path(""));
        // With answers used up it returns nullopt, as if nothing had been chosen.
        window->chooseOldFiles = [this](const OldFilesRequest& request) -> std::optional<ChosenOldFiles> {
            requests.push_back(request);
            if (answers.empty()) return std::nullopt;
            ChosenOldFiles next = answers.front();
            answers.erase(answers.begin());
            return next;
        };
    }
    void TearDown() override {
        ResetOldFilesChoice();
        PickWindowTest::TearDown();
    }
    std::string Path(const std::string& name) const {
        return QDir(folder.path()).filePath(QString::fromStdString(name)).toStdString();
    }

    QTemporaryDir folder;
    std::vector<OldFilesRequest> requests;
    std::vector<ChosenOldFiles> answers;
};

TEST_F(OldFilesWindowTest, EachRunConvertsTheChosenFilesAndTellsWhetherAllWent) {
    prefs().CurrentLanguage = 1;
    answers = {{{Path("keller.pro")}, 1}, {{Path("fehlt.pro")}, 3}};
    QString title, shownAtStart;
    std::vector<QString> results;
    // Queued before the trigger below, because the modal dialog holds that call until it is
    // closed; the checks inside run meanwhile.
    WhileWaiting([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        auto* result = dialog->findChild<QLabel*>(QStringLiteral("LOK"));
        // A hidden label is recorded as such, so leftover text in it cannot pass for a result.
        shownAtStart = result->isVisible() ? result->text() : QStringLiteral("hidden");
        for (int run = 0; run < 2; ++run) {
            dialog->findChild<QPushButton*>(QStringLiteral("Blesen"))->click();
            results.push_back(result->isVisible() ? result->text() : QStringLiteral("hidden"));
        }
        // Ends the modal dialog, so that trigger() returns and the checks below run.
        dialog->findChild<QPushButton*>(QStringLiteral("Bende"))->click();
    });
    window->menuItem(CommandId::ConvertOldFiles)->trigger();

    EXPECT_EQ(title, QStringLiteral("Konvertieren"));
    EXPECT_EQ(shownAtStart, QStringLiteral("hidden"));
    EXPECT_EQ(results,
              (std::vector<QString>{QStringLiteral("okay!"), QStringLiteral("nicht alle Dateien konvertiert!")}));
    EXPECT_TRUE(fs::exists(Path("keller.kvp")));
    EXPECT_FALSE(fs::exists(Path("fehlt.kvp")));
    ASSERT_EQ(requests.size(), 2u);
    // The 1 comes from the first answer; the second answer's 3 arrives after both requests were
    // logged.
    EXPECT_EQ(requests[1].filterIndex, 1);
    EXPECT_EQ(requests[1].folder, Path("") + "/");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace kiv

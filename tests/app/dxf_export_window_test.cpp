// The DXF item of the export menu: the units dialog decides the millimetres per
// drawing unit, and the save dialog comes again until it gets a ".dxf" name.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "app/dxf_export_commands.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "display/view_state.h"
#include "protocol/project_management.h"
#include "support/file_bytes.h"

namespace kiv {
namespace {

class DxfExportWindowTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        window->chooseSaveFile = [this](const SaveFileRequest& request) -> std::optional<std::string> {
            requests.push_back(request);
            if (answers.empty()) return std::nullopt;
            const std::string next = answers.front();
            answers.erase(answers.begin());
            return next;
        };
    }
    // Picks the unit in the modal units dialog, then OK; or closes it.
    void AnswerUnits(const char* unit) {
        WhileWaiting([this, unit] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            asked = dialog->objectName();
            if (!unit) return void(dialog->close());
            for (QRadioButton* item : dialog->findChildren<QRadioButton*>())
                if (item->text() == QString::fromLatin1(unit)) item->click();
            dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
        });
    }
    void Export() {
        window->updateMenuState();
        QAction* item = window->menuItem(CommandId::ExportDxf);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        test::ProcessEventsFor(60);
    }
    std::string Path(const char* name) const { return QDir(folder.path()).filePath(QString::fromUtf8(name)).toStdString(); }
    static std::string Bytes(const std::string& path) { return test::FileBytes(path); }

    QTemporaryDir folder;
    std::vector<SaveFileRequest> requests;
    std::vector<std::string> answers;
    QString asked;
};

TEST_F(DxfExportWindowTest, ClosingTheUnitsDialogEndsTheExport) {
    view().UnitFactor = 10;
    AnswerUnits(nullptr);
    Export();
    EXPECT_EQ(asked, QStringLiteral("TFeinheit"));
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(view().UnitFactor, 10);
}

// In metres a unit of the drawing is 1000 mm; a name of another kind brings the
// dialog again, and the DXF folder follows the file.
TEST_F(DxfExportWindowTest, TheChosenUnitScalesTheWrittenDrawing) {
    prefs().CurrentLanguage = 1;
    answers = {Path("drawing.txt"), Path("drawing.dxf")};
    AnswerUnits("m");
    Export();
    EXPECT_EQ(view().UnitFactor, 1000);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].title, "Zeichnung exportieren(2D DXF)");
    EXPECT_EQ(requests[0].defaultSuffix, "dxf");
    EXPECT_EQ(requests[1].fileName, Path("drawing.txt"));
    EXPECT_FALSE(std::filesystem::exists(Path("drawing.txt")));
    const std::string bytes = Bytes(Path("drawing.dxf"));
    ASSERT_FALSE(bytes.empty());
    EXPECT_NE(bytes.find("$EXTMAX"), std::string::npos);
    EXPECT_EQ(projectManagement().DxfDirectory, FolderOfFile(Path("drawing.dxf")));
    const ViewState& v = view();
    const std::string width = FormatFixed(15, 4, (v.ImageMaxX - v.ImageMinX) * 1000);
    EXPECT_NE(bytes.find("$EXTMAX\r\n10\r\n" + width + "\r\n"), std::string::npos) << width;
}

}  // namespace
}  // namespace kiv

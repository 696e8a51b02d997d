// The units dialog before a DXF export comes up with the unit last chosen, and
// OK gives the millimetres of the item checked then.

#include "ui/export/drawing_unit_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/qt_test_environment.h"
#include "core/preferences.h"
#include "display/view_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class DrawingUnitDialogTest : public test::ModelTest {
protected:
    // The caption of the item checked when the dialog shows, then OK.
    std::optional<Extended> AskAndAccept(QString& checked, QString& title) {
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            for (QRadioButton* item : dialog->findChildren<QRadioButton*>())
                if (item->isChecked()) checked = item->text();
            dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
        });
        return AskDrawingUnit(nullptr);
    }
};

TEST_F(DrawingUnitDialogTest, TheUnitLastChosenIsPreselected) {
    struct Case {
        Extended unitFactor;
        const char* preselected;
        Extended answer;
    };
    prefs().CurrentLanguage = 1;
    for (const Case& c : {Case{1, "mm", 1}, Case{10, "cm", 10}, Case{100, "dm", 100}, Case{1000, "m", 1000},
                          Case{25.4L, "cm", 10}}) {  // a unit the dialog does not offer
        view().UnitFactor = c.unitFactor;
        QString checked, title;
        const std::optional<Extended> unit = AskAndAccept(checked, title);
        EXPECT_EQ(checked, QString::fromLatin1(c.preselected)) << static_cast<double>(c.unitFactor);
        ASSERT_TRUE(unit.has_value());
        EXPECT_EQ(*unit, c.answer);
        EXPECT_EQ(title, QStringLiteral("Einheiten"));
    }
}

}  // namespace
}  // namespace kiv

// The transformation dialogs in English: their window captions, the extended
// snap box, and the controls that keep their German design text because the
// English table does not name them in that dialog.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>

#include "app/qt_test_environment.h"
#include "dialogs/transform_dialogs.h"
#include "ui/dialogs/transform_dialog.h"

namespace kiv {
namespace {

constexpr int32_t English = 0;

struct Expected {
    const TransformDescription& dialog;
    const char* title;
    const char* snapBox;  // nullptr: the dialog has none
    const char* objects;
    const char* keepGroup;
};

TEST(TransformDialogTexts, EnglishCaptionsAndKeptDesignTexts) {
    const Expected cases[] = {
        {TranslationDialog(), "Translate", "ext.snap", "obj&ects", "keep la&yer"},
        {RotationDialog(), "Rotation about an axis", "ext.snap", "obj&ects", "keep la&yer"},
        {ScrewDialog(), "helical motion", "ext.snap", "obj&ects", "keep la&yer"},
        {DilationDialog(), "central scaling", "ext.snap", "obj&ects", "keep la&yer"},
        {MirrorDialog(), "Symmetry", "erw.Punktfang", "obj&ects", "&Gruppe beibehalten"},
        {MotionDialog(), "Move, align", nullptr, "obj&ects", "&Gruppe beibehalten"},
        {MatrixDialog(), "Matrix (3x3)", nullptr, "Obj&ekte", "keep la&yer"},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.title);
        TransformDialog dialog(e.dialog, nullptr);
        dialog.applyLanguage(English);
        EXPECT_EQ(dialog.windowTitle().toStdString(), e.title);
        const auto* snap = dialog.findChild<QCheckBox*>(QStringLiteral("CHpf"));
        ASSERT_EQ(snap != nullptr, e.snapBox != nullptr);
        if (snap) {
            EXPECT_EQ(snap->text().toStdString(), e.snapBox);
        }
        EXPECT_EQ(dialog.findChild<QGroupBox*>(QStringLiteral("RGOBJ"))->title().toStdString(), e.objects);
        EXPECT_EQ(dialog.findChild<QCheckBox*>(QStringLiteral("CHgru"))->text().toStdString(), e.keepGroup);
    }
}

}  // namespace
}  // namespace kiv

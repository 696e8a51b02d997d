/*
 * Keeps one table of the program's window classes, with each window's name, the function that sets
 * its language and, for some, a function that creates it. The rows are found by the exact dynamic
 * type of a widget. A change of language walks the main window's descendants, looks up each
 * top-level one and calls its language function. Small templates turn the differing methods and
 * constructors into plain functions of one signature, so that all rows fit the same type.
 */
#include "app/window_kinds.h"

#include <QWidget>
#include <array>
#include <string>
#include <typeinfo>

#include "app/about_window.h"
#include "app/bookmarks_dialog.h"
#include "app/info_window.h"
#include "app/mail_window.h"
#include "app/main_window.h"
#include "app/plane_cut_window.h"
#include "app/print_commands.h"
#include "app/yes_no_dialog.h"
#include "ui/dialogs/colour_window.h"
#include "ui/dialogs/connecting_torse_window.h"
#include "ui/dialogs/conoid_window.h"
#include "ui/dialogs/corner_count_dialog_window.h"
#include "ui/dialogs/corner_edge_window.h"
#include "ui/dialogs/curve_split_window.h"
#include "ui/dialogs/cylinder_dialog.h"
#include "ui/dialogs/edge_characteristic_window.h"
#include "ui/dialogs/edge_face_deletion_window.h"
#include "ui/dialogs/form_dialog.h"
#include "ui/dialogs/freeform_dialog.h"
#include "ui/dialogs/function_values_dialog.h"
#include "ui/dialogs/hyperbolic_paraboloid_window.h"
#include "ui/dialogs/number_dialog.h"
#include "ui/dialogs/object_change_dialog.h"
#include "ui/dialogs/profile_surface_window.h"
#include "ui/dialogs/protocol_editor_window.h"
#include "ui/dialogs/segment_length_window.h"
#include "ui/dialogs/spline_dialog.h"
#include "ui/dialogs/text_object_dialog.h"
#include "ui/dialogs/transform_dialog.h"
#include "ui/dialogs/translation_surface_window.h"
#include "ui/dialogs/transparency_window.h"
#include "ui/dialogs/user_system_dialog.h"
#include "ui/dialogs/user_system_window.h"
#include "ui/dialogs/value_dialog.h"
#include "ui/dialogs/variables_window.h"
#include "ui/display/view_dialog_windows.h"
#include "ui/export/drawing_print_window.h"
#include "ui/export/old_files_window.h"
#include "ui/export/protocol_print_window.h"
#include "ui/export/slide_show_window.h"
#include "ui/export/slide_start_dialog.h"
#include "ui/export/vrml_options_window.h"
#include "ui/groups/group_choice_dialog.h"
#include "ui/groups/groups_dialog.h"
#include "ui/picking/snap_dialog.h"

namespace kiv {

namespace {

// The method is a template argument, so each combination becomes an ordinary function whose
// address fits the table. The cast is not checked at run time: the function may only be called
// with a window of the class named in its row or one derived from it. ApplyLanguageToWindows
// ensures that by finding the row through the window's type.
template <class Window, auto Apply> void ApplyBy(QWidget& window, int32_t language) {
    (static_cast<Window&>(window).*Apply)(language);
}

template <class Window> QWidget* MakeChild(QWidget* mainWindow) { return new Window(mainWindow); }

// Without a third argument the row has no maker, which means the window cannot be created from the
// main window alone through this table.
template <class Window>
WindowKind Kind(std::string_view name, void (*apply)(QWidget&, int32_t), QWidget* (*make)(QWidget*) = nullptr) {
    return {typeid(Window), name, apply, make};
}

// A row holds a single language function, so the two calls this dialog takes are joined here. The
// conoid window below is treated the same way.
void ApplyCylinder(QWidget& window, int32_t language) {
    auto& dialog = static_cast<CylinderDialog&>(window);
    dialog.applyLanguage(language);
    dialog.applyDirectionLanguage(language);
}

void ApplyConoid(QWidget& window, int32_t language) {
    auto& dialog = static_cast<ConoidWindow&>(window);
    dialog.applyLanguage(language);
    dialog.applyPlaneLanguage(language);
}

// This and the makers below supply empty or placeholder arguments to constructors that want more
// than a parent. The windows made this way have no real question, choice or callback behind them.
QWidget* MakeNumberDialog(QWidget* mainWindow) { return new NumberDialog(NumberQuestion{"?", "?", "", {}}, mainWindow); }
QWidget* MakeGroupChoice(QWidget* mainWindow) { return new GroupChoiceDialog(GroupChoiceRequest{}, mainWindow); }
QWidget* MakeSnapDialog(QWidget* mainWindow) { return new SnapDialog(mainWindow, SnapDialogChoice{}); }
QWidget* MakeOldFilesWindow(QWidget* mainWindow) { return new OldFilesWindow(mainWindow, OldFilesChooser{}); }
QWidget* MakeMailWindow(QWidget* mainWindow) { return new MailWindow(UrlOpener{}, mainWindow); }

QWidget* MakeSlideShowWindow(QWidget* mainWindow) {
    // Static, so that the empty slide show is still there after this function returns, for as long
    // as the window is in use. All windows made here share it.
    static SlideShow noSlides{std::string()};
    return new SlideShowWindow(mainWindow, noSlides, {});
}

// The print windows share the main window's printer and its chooser.
template <class Window> QWidget* MakePrintWindow(QWidget* mainWindow) {
    // The printer and its chooser belong to MainWindow, so a plain QWidget is not enough here. The
    // cast is to a reference and throws std::bad_cast for another class, and the pointer must not
    // be null.
    auto& window = dynamic_cast<MainWindow&>(*mainWindow);
    return new Window(&window, PrinterOf(window), window.choosePrinter);
}

using Form = FormDialog;

// The number of rows is deduced, so a new window only needs its row. Every class needs one of its
// own, even when it shares a language function: CornerCountWindow is set through FormDialog's
// method, but the lookup would not find it under the FormDialog row. A null language function
// makes ApplyLanguageToWindows pass the window over. The last row is written out in full because
// Kind has no parameter for the fifth value.
const std::array Kinds = {
    // The form windows of the dialog descriptions and the windows built on them.
    Kind<FormDialog>("FormDialog", ApplyBy<Form, &Form::applyLanguage>),
    Kind<ConnectingTorseWindow>("ConnectingTorseWindow",
                                ApplyBy<ConnectingTorseWindow, &ConnectingTorseWindow::applyTorseLanguage>),
    Kind<ConoidWindow>("ConoidWindow", ApplyConoid),
    Kind<CornerCountWindow>("CornerCountWindow", ApplyBy<Form, &Form::applyLanguage>),
    Kind<CurveSplitWindow>("CurveSplitWindow", ApplyBy<CurveSplitWindow, &CurveSplitWindow::applySplitLanguage>),
    Kind<CylinderDialog>("CylinderDialog", ApplyCylinder),
    Kind<EdgeCharacteristicWindow>("EdgeCharacteristicWindow", ApplyBy<Form, &Form::applyLanguage>),
    Kind<EdgeFaceDeletionWindow>("EdgeFaceDeletionWindow", ApplyBy<Form, &Form::applyLanguage>),
    Kind<FreeFormDialog>("FreeFormDialog", ApplyBy<FreeFormDialog, &FreeFormDialog::applyLanguage>),
    Kind<HyperbolicParaboloidWindow>("HyperbolicParaboloidWindow",
                                     ApplyBy<HyperbolicParaboloidWindow, &HyperbolicParaboloidWindow::applyAllTexts>),
    Kind<ObjectChangeDialog>("ObjectChangeDialog", ApplyBy<ObjectChangeDialog, &ObjectChangeDialog::applyChangeLanguage>),
    Kind<ProfileSurfaceWindow>("ProfileSurfaceWindow", ApplyBy<Form, &Form::applyLanguage>),
    Kind<SegmentLengthWindow>("SegmentLengthWindow", ApplyBy<SegmentLengthWindow, &SegmentLengthWindow::applyLanguage>),
    Kind<SplineDialog>("SplineDialog", ApplyBy<SplineDialog, &SplineDialog::applyLanguage>),
    Kind<TextObjectWindow>("TextObjectWindow", ApplyBy<TextObjectWindow, &TextObjectWindow::applyTextLanguage>),
    Kind<TranslationSurfaceWindow>("TranslationSurfaceWindow", ApplyBy<Form, &Form::applyLanguage>),
    Kind<TransparencyWindow>("TransparencyWindow", ApplyBy<Form, &Form::applyLanguage>),
    Kind<UserSystemDialog>("UserSystemDialog", ApplyBy<UserSystemDialog, &UserSystemDialog::applyLanguageAndPicks>),
    Kind<ValueDialog>("ValueDialog", ApplyBy<Form, &Form::applyLanguage>),
    Kind<VrmlOptionsWindow>("VrmlOptionsWindow", ApplyBy<VrmlOptionsWindow, &VrmlOptionsWindow::applyVrmlLanguage>,
                            MakeChild<VrmlOptionsWindow>),
    // The hand-written windows.
    Kind<AboutWindow>("AboutWindow", ApplyBy<AboutWindow, &AboutWindow::applyLanguage>),
    Kind<BookmarksDialog>("BookmarksDialog", ApplyBy<BookmarksDialog, &BookmarksDialog::applyLanguage>),
    Kind<CentralProjectionDialog>("CentralProjectionDialog",
                                  ApplyBy<ViewDialogWindow, &ViewDialogWindow::applyLanguage>),
    Kind<ColourWindow>("ColourWindow", ApplyBy<ColourWindow, &ColourWindow::applyLanguage>),
    Kind<CornerEdgeWindow>("CornerEdgeWindow", ApplyBy<CornerEdgeWindow, &CornerEdgeWindow::applyLanguage>),
    Kind<DrawingPrintWindow>("DrawingPrintWindow", ApplyBy<DrawingPrintWindow, &DrawingPrintWindow::applyLanguage>,
                             MakePrintWindow<DrawingPrintWindow>),
    Kind<FunctionValuesDialog>("FunctionValuesDialog",
                               ApplyBy<FunctionValuesDialog, &FunctionValuesDialog::applyLanguage>),
    Kind<GroupsDialog>("GroupsDialog", ApplyBy<GroupsDialog, &GroupsDialog::applyLanguage>),
    Kind<InfoWindow>("InfoWindow", ApplyBy<InfoWindow, &InfoWindow::applyLanguage>, MakeChild<InfoWindow>),
    Kind<PlaneCutWindow>("PlaneCutWindow", ApplyBy<PlaneCutWindow, &PlaneCutWindow::applyLanguage>),
    Kind<ProtocolPrintWindow>("ProtocolPrintWindow",
                              ApplyBy<ProtocolPrintWindow, &ProtocolPrintWindow::applyLanguage>,
                              MakePrintWindow<ProtocolPrintWindow>),
    Kind<ProtocolEditorWindow>("ProtocolEditorWindow",
                               ApplyBy<ProtocolEditorWindow, &ProtocolEditorWindow::applyLanguage>,
                               MakeChild<ProtocolEditorWindow>),
    Kind<TransformDialog>("TransformDialog", ApplyBy<TransformDialog, &TransformDialog::applyLanguage>),
    Kind<UserSystemWindow>("UserSystemWindow", ApplyBy<UserSystemWindow, &UserSystemWindow::applyLanguage>),
    Kind<VariablesWindow>("VariablesWindow", ApplyBy<VariablesWindow, &VariablesWindow::applyLanguage>,
                          MakeChild<VariablesWindow>),
    Kind<YesNoDialog>("YesNoDialog", ApplyBy<YesNoDialog, &YesNoDialog::applyLanguage>, MakeChild<YesNoDialog>),
    Kind<ViewAngleDialog>("ViewAngleDialog", ApplyBy<ViewDialogWindow, &ViewDialogWindow::applyLanguage>),
    // Modal windows that take the language at each showing.
    Kind<GroupChoiceDialog>("GroupChoiceDialog", nullptr, MakeGroupChoice),
    Kind<NumberDialog>("NumberDialog", nullptr, MakeNumberDialog),
    Kind<OldFilesWindow>("OldFilesWindow", nullptr, MakeOldFilesWindow),
    Kind<SlideShowWindow>("SlideShowWindow", nullptr, MakeSlideShowWindow),
    Kind<SlideStartDialog>("SlideStartDialog", nullptr, MakeChild<SlideStartDialog>),
    Kind<SnapDialog>("SnapDialog", nullptr, MakeSnapDialog),
    // The e-mail window is German in both languages.
    WindowKind{typeid(MailWindow), "MailWindow", nullptr, MakeMailWindow, true},
};

}  // namespace

// The span points into the constant table, so it stays valid while the program runs and nothing is
// copied.
std::span<const WindowKind> WindowKinds() { return Kinds; }

// For a reference to a polymorphic object, typeid gives the class it was created as, not QWidget.
// Only an exact match counts, so a class derived from a listed one gets null unless it has its own
// row. Callers must expect null.
const WindowKind* FindWindowKind(const QWidget& window) {
    const std::type_index type = typeid(window);
    for (const WindowKind& kind : Kinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

void ApplyLanguageToWindows(const QWidget& mainWindow, int32_t language) {
    // The search goes through all levels and also returns buttons, fields and labels, so isWindow
    // keeps only widgets with a window of their own, which a dialog has despite its parent. Hidden
    // windows are included, so they are already in the new language when shown. The main window is
    // not among its own children, and a window created later is not reached by this call.
    for (QWidget* widget : mainWindow.findChildren<QWidget*>())
        if (const WindowKind* kind = widget->isWindow() ? FindWindowKind(*widget) : nullptr; kind && kind->applyLanguage)
            kind->applyLanguage(*widget, language);
}

}  // namespace kiv

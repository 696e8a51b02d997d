/*
 * Runs the exports of the model as VRML and as U3D, from the save dialog to the final redraw. A
 * U3D file is always made from a VRML file written for it into a temporary folder, which an
 * outside converter then reads. Both exports receive their dialogs, viewer and converter path in a
 * VrmlExportSteps, which the menu connection fills at each call. The end of a conversion travels
 * back as a ConversionEnd to FinishExport, which redraws the scene and reports a cancelled
 * conversion.
 */
#include "app/vrml_export_commands.h"

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QUrl>

#include "app/export_file_dialog.h"
#include "app/main_window.h"
#include "app/settings_file.h"
#include "app/u3d_conversion.h"
#include "commands/command_id.h"
#include "commands/last_command.h"
#include "commands/vrml_scene_preparation.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/status_texts.h"
#include "display/regenerate.h"
#include "display/view_drag.h"
#include "export/vrml_export.h"
#include "platform/message_window.h"
#include "protocol/project_management.h"
#include "protocol/text_file_save.h"
#include "ui/export/vrml_options_window.h"

namespace kiv {

namespace {

constexpr int CentredOnMainWindow = 0;
constexpr int MessageTop = 100;
constexpr int VrmlFailedMessage = 50;
constexpr CommandId VrmlItem = CommandId::ExportVrml;
constexpr CommandId U3dItem = CommandId::ExportU3d;

constexpr TextPair ShowVrmlQuestion = {"show   VRML?", "VRML   zeigen"};
constexpr TextPair NoFacesText = {"existing no faces.\nU3D - export not efficient.",
                                  "es existieren keine Flächen.\nU3D - Export nicht sinnvoll."};
constexpr TextPair NoConverterText = {
    "The U3D converter is not installed:\nno U3D file can be written.\nConverter: ",
    "Der U3D-Konverter ist nicht installiert:\nes kann keine U3D-Datei geschrieben werden.\nKonverter: "};
// KIV writes its settings back when it ends, so an edit made while it runs is lost.
constexpr TextPair EditSettingsText = {"\nTo use another converter, edit the line u3dkonverter= in\n",
                                       "\nFür einen anderen Konverter die Zeile u3dkonverter= in\n"};
constexpr TextPair WhileClosedText = {"\nwhile KIV is closed.", "\nbearbeiten, während KIV geschlossen ist."};
constexpr TextPair CancelledStatusText = {"U3D export cancelled: no file was written.",
                                          "U3D-Export abgebrochen: es wurde keine Datei geschrieben."};
constexpr TextPair ContourQuestion = {"all facets with contour?", "alle Facetten mit Kontur?"};
constexpr TextPair U3dStatusText = {"Export U3D - Format", "Export U3D - Format"};
constexpr TextPair ConversionFailedText = {"The U3D conversion failed:\n", "Die U3D-Umwandlung ist misslungen:\n"};

const ExportDialog VrmlDialog = {{"Export drawing (VRML)", "Zeichnung exportieren (VRML)"},
                                 {"VRML - file(*.wrl)", "VRML - Datei(*.wrl)"},
                                 "wrl",
                                 &ProjectManagementState::VrmlDirectory,
                                 &ProjectManagementState::PictureDirectory};
const ExportDialog U3dDialog = {{"Export drawing (U3D)", "Zeichnung exportieren (U3D)"},
                                {"U3D - file(*.u3d)", "U3D - Datei(*.u3d)"},
                                "u3d",
                                &ProjectManagementState::U3dDirectory,
                                &ProjectManagementState::PictureDirectory};

// The options of the last confirmed window; the U3D export uses them without asking.
VrmlOptions& lastOptions() {
    static VrmlOptions options;
    return options;
}

void ShowMessage(const std::string& text) { ShowMessageNear(text, CentredOnMainWindow, MessageTop); }

void ShowNoConverter(const VrmlExportSteps& steps) {
    std::string text = CurrentText(NoConverterText) + projectManagement().U3dConverter;
    // The hint about editing the settings is added only when there is a settings file to name.
    if (!steps.settingsFile.empty())
        text += CurrentText(EditSettingsText) + steps.settingsFile + CurrentText(WhileClosedText);
    ShowMessage(text);
}

// The old ending is cut by its length and the dot stays, so both endings are meant without a dot:
// model.wrl loses three characters, becomes "model." and then model.u3d.
std::string WithExtension(const std::string& fileName, const std::string& extension) {
    const std::string old = FileExtension(fileName);
    return fileName.substr(0, fileName.size() - old.size()) + extension;
}

// The scene turned y up and taken apart as the converter needs it, put back
// once the VRML file is written.
bool ExportPreparedVrml(bool allFacesWithContour, const std::string& vrmlFile) {
    // The scene object needs its name: an unnamed temporary would be destroyed at the end of this
    // statement, and the export below would see the scene already put back. As a local it is
    // undone on return, whether or not the export succeeded.
    const PreparedVrmlScene scene(allFacesWithContour ? 1 : 0);
    return ExportVrml(false, lastOptions(), vrmlFile);
}

// The VRML file goes to the converter from a private folder, so no file of the
// user's beside the target is written or deleted.
ConversionEnd ConvertToU3d(const VrmlExportSteps& steps, const std::string& u3dFile, bool allFacesWithContour) {
    // The folder is deleted with this object when the function returns, so the converter must have
    // finished reading the VRML file by then.
    QTemporaryDir work;
    const std::string vrmlFile = work.filePath(QStringLiteral("model.wrl")).toStdString();
    // The folder is tested first, so that nothing is exported when it could not be created. Only
    // that case needs a message here.
    if (!work.isValid() || !ExportPreparedVrml(allFacesWithContour, vrmlFile)) {
        // A failed export has said why itself.
        if (!work.isValid()) ShowNumberedMessageNear(VrmlFailedMessage, CentredOnMainWindow, MessageTop);
        return ConversionEnd::Failed;
    }
    SetStatusText(CurrentText(U3dStatusText));
    const ConversionResult result = ConvertVrmlToU3d(steps.converter, vrmlFile, u3dFile, steps.window,
                                                     steps.conversionTimeoutMs);
    // The model's own status text comes back before the failure message opens, so the line no
    // longer speaks of an export while the message waits.
    SetStatusText(ModelStatusText());
    if (result.end == ConversionEnd::Failed) ShowMessage(CurrentText(ConversionFailedText) + result.failure);
    return result.end;
}

// A U3D file beside the VRML file, for a model with faces; an existing one is
// replaced only when the user agrees.
ConversionEnd ConvertBeside(const VrmlExportSteps& steps, const std::string& vrmlFile, bool allFacesWithContour) {
    // Failed stands here for every case without a U3D file, also for a model without faces and for
    // a refused overwrite. FinishExport treats only Cancelled specially, so these cases add no
    // status text.
    if (!model().FaceListHead) return ConversionEnd::Failed;  // lines only: nothing for U3D
    if (steps.converter.empty()) {
        ShowNoConverter(steps);
        return ConversionEnd::Failed;
    }
    // This name is derived and not picked in a save dialog, so the question about overwriting has
    // to be asked here.
    const std::string u3dFile = WithExtension(vrmlFile, "u3d");
    if (FileExists(u3dFile) && ConfirmYesNo(u3dFile + "\n" + CurrentText(OverwriteQuestionText)) != ConfirmYes)
        return ConversionEnd::Failed;
    return ConvertToU3d(steps, u3dFile, allFacesWithContour);
}

// The redraw resets the status line, so a stopped conversion says so after it.
void FinishExport(CommandId item, ConversionEnd conversion) {
    // Clears the error text, notes the menu item as the last one and turns the shaded view off
    // before the scene is regenerated.
    model().ErrorText.clear();
    lastCommand().LastMenuItem = item;
    drawingInput().ShadedView = 0;
    RegenerateScene(nullptr);
    if (conversion == ConversionEnd::Cancelled) SetStatusText(CurrentText(CancelledStatusText));
}

}  // namespace

bool ExportModelAsVrml(const VrmlExportSteps& steps) {
    bool written = false;
    // These two values stand when the dialog ends without a file name. The callback changes them
    // by reference while RunExportDialog is running.
    ConversionEnd conversion = ConversionEnd::Failed;
    RunExportDialog(VrmlDialog, steps.choose, [&](const std::string& fileName) {
        // A missing options question counts like a window closed without OK: nothing is written
        // and the dialog is done.
        const std::optional<VrmlDialogChoice> choice =
            steps.askOptions ? steps.askOptions(model().FaceListHead != nullptr) : std::nullopt;
        if (!choice) return ExportStep::Done;
        // Stored before the file is written, for two reasons: the U3D conversion below reads
        // lastOptions, and the choice stays remembered even if the export fails.
        lastOptions() = choice->options;
        written = ExportVrml(true, choice->options, fileName);
        if (written && choice->u3dCompatible) conversion = ConvertBeside(steps, fileName, choice->allFacesWithContour);
        // The question comes after the conversion and is left out when the file was not written or
        // an error text is pending. The error text is cleared only later, in FinishExport.
        if (written && model().ErrorText.empty() && ConfirmYesNo(CurrentText(ShowVrmlQuestion)) == ConfirmYes &&
            steps.view)
            steps.view(fileName);
        return ExportStep::Done;
    });
    FinishExport(VrmlItem, conversion);
    return written;
}

// Both conditions are tested before the save dialog, so the user does not choose a name in vain.
// These early returns skip FinishExport: there is no redraw, and the last menu item stays as it
// was.
bool ExportModelAsU3d(const VrmlExportSteps& steps) {
    if (!model().FaceListHead) {
        ShowMessageNear(CurrentText(NoFacesText), CentredOnMainWindow, MessageTop);
        return false;
    }
    if (steps.converter.empty()) {
        ShowNoConverter(steps);
        return false;
    }
    ConversionEnd conversion = ConversionEnd::Failed;
    RunExportDialog(U3dDialog, steps.choose, [&](const std::string& fileName) {
        // Yes and No both convert, with and without contours. Cancel leaves the conversion at
        // Failed, so no file is written and the function returns false.
        const Answer contour = ConfirmYesNoCancel(CurrentText(ContourQuestion));
        if (contour != Answer::Cancel) conversion = ConvertToU3d(steps, fileName, contour == Answer::Yes);
        return ExportStep::Done;
    });
    FinishExport(U3dItem, conversion);
    return conversion == ConversionEnd::Written;
}

void ConnectVrmlExportCommands(MainWindow& window) {
    // The steps are put together anew for each export, so a converter or settings folder that has
    // changed since the start is picked up. The window is held by reference and must outlive the
    // connections.
    const auto steps = [&window] {
        VrmlExportSteps s;
        s.askOptions = [&window](bool modelHasFaces) {
            // The window is looked up among the main window's children and created only when there
            // is none, so it is made at most once through this path.
            auto* options = window.findChild<VrmlOptionsWindow*>();
            if (!options) options = new VrmlOptionsWindow(&window);  // kept for the session's next export
            return options->ask(modelHasFaces);
        };
        s.choose = window.chooseSaveFile;
        s.view = [](const std::string& fileName) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(fileName)));
        };
        s.converter = FindU3dConverter();
        s.window = &window;
        s.settingsFile = SettingsFilePath(window.SettingsDirectory);
        return s;
    };
    window.connectCommand(VrmlItem, [steps] { ExportModelAsVrml(steps()); });
    window.connectCommand(U3dItem, [steps] { ExportModelAsU3d(steps()); });
}

}  // namespace kiv

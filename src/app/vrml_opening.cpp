/*
 * Lets the user open VRML files one after another until the chooser returns nothing. The opener is
 * passed in, and a missing or failing one gives a message without ending the loop.
 */
#include "app/vrml_opening.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "commands/command_prompts.h"
#include "platform/message_window.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr size_t NoBrowserText = 38;
constexpr int ModalLeft = 0, MessageTop = 100;

}  // namespace

void OpenVrmlFiles(const OpenFileChooser& choose, const FileOpener& open) {
    if (!choose) return;
    ProjectManagementState& folders = projectManagement();
    OpenFileRequest request{CurrentText(VrmlOpenTitle), CurrentText(VrmlOpenFilter), folders.SlideDirectory};
    while (const std::optional<std::string> fileName = choose(request)) {
        // The name is noted and the folder kept before the file is opened, so both also hold for a
        // file that no program took. The next dialog starts in that folder.
        protocolComposition().CurrentLine = *fileName;
        folders.VrmlDirectory = FolderOfFile(*fileName);
        request.folder = folders.VrmlDirectory;
        if (!open || !open(*fileName))
            ShowMessageNear(CurrentText(CommandPromptsA[NoBrowserText]), ModalLeft, MessageTop);
    }
}

bool OpenWithDesktop(const std::string& fileName) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(fileName)));
}

}  // namespace kiv

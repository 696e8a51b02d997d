/*
 * Saves one object to files of its own and then turns its definition in the project into a
 * reference. CmdSaveObjectAs finds the object, preset or picked; SaveObjectAs repeats the dialog
 * until ObjectFileRefusal has no objection and any overwriting is confirmed; WriteObjectFiles does
 * the writing. The object must not be a point object and its face planes must compute without an
 * error.
 */
#include "app/object_save_as.h"

#include <system_error>

#include "commands/command_framework.h"
#include "commands/command_prompts.h"
#include "core/colour_text.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "display/regenerate.h"
#include "geometry/face_planes.h"
#include "picking/pick_filters.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/wait_cursor.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/definition_lines.h"
#include "protocol/definition_replacement.h"
#include "protocol/object_text_writer.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr size_t SaveObjectTitle = 36, ColourInNameText = 37;
constexpr size_t SelectObjectEnding = 6;
constexpr int TempNameMessage = 242, BuiltinNameMessage = 86, NameUsedMessage = 54, FolderRefusedMessage = 265;
constexpr int ModalLeft = 0, MessageTop = 100;

// A header line other than the object's own names the object text: saving
// over it would rebuild that object from this one's geometry.
bool NameUsedByAnotherObject(const std::string& name, const Objektdaten& object) {
    const ModelState& m = model();
    if (!m.ProtocolHead) return false;
    const std::string wanted = UpperCase(name);
    for (const Texte* line : Walk(m.ProtocolHead, m.ProtocolTail)) {
        // The object's own first line is skipped by address, so it may be saved under its present
        // name. Lines that are empty or start with a blank are not headers.
        if (line == object.firstLine || line->line.empty() || line->line[0] == ' ') continue;
        std::string header, colour, group;
        int width = 1;
        ParseObjectLineWithGroup(line->line, header, colour, group, width);
        // Both sides are in upper case, so another object's header Haus also blocks the name haus.
        if (UpperCase(header) == wanted) return true;
    }
    return false;
}

std::string LastWord(const std::string& name) {
    const size_t blank = name.find_last_of(' ');
    // "Haus Rot" gives "rot", while a single word such as "Rot" gives an empty text and so escapes
    // the colour check.
    return blank == std::string::npos ? std::string() : LowerCase(Trim(name.substr(blank + 1)));
}

SaveFileRequest Request(const std::string& fileName) {
    SaveFileRequest request;
    request.title = CurrentText(CommandPromptsA[SaveObjectTitle]);
    request.filter = CurrentText(SaveObjectFilter);
    request.defaultSuffix = "kvp";
    request.fileName = fileName;
    request.folder = projectManagement().ObjectSaveDirectory;
    return request;
}

// The face planes are sound; otherwise the object is shown highlighted.
bool FacePlanesSound(Objektdaten* object) {
    // Errors are reported through the shared ErrorText; it is emptied first so that an older
    // message is not taken for a failure of this object.
    model().ErrorText.clear();
    ComputeFacePlanesShown(object);
    if (model().ErrorText.empty()) return true;
    RegenerateScene(nullptr);
    displayServices().highlightObject(object);
    return false;
}

bool WriteObjectFiles(const std::string& fileName, Objektdaten* object) {
    // The folder is remembered before writing, so the next dialog starts there even if the write
    // fails.
    projectManagement().ObjectSaveDirectory = FolderOfFile(fileName);
    SetWaitCursor(HourglassCursor);
    // A reference, not a copy: the name of the second file is left in the shared CurrentLine while
    // the definition is replaced.
    std::string& current = protocolComposition().CurrentLine;
    bool saved = WriteObjectFile(fileName, object);
    if (saved) {
        current = FileNameWithoutExt(fileName) + ".dat";
        saved = WriteObjectFile(current, object);
    }
    // The definition is replaced only when both files, such as Haus.kvp and Haus.dat, were
    // written; otherwise the project keeps its full definition and does not depend on an
    // incomplete save.
    if (saved) ReplaceDefinitionByFileReference(object, object->colourName);
    SetWaitCursor(ArrowCursor);
    return saved;
}

}  // namespace

std::string ObjectFileRefusal(const std::string& fileName, const Objektdaten& object) {
    const std::string name = FileNameWithoutExt(fileName);
    // The test expects a header-like text, so a colour and a width are appended to the bare name.
    if (IsTempObjectName(name + " schwarz,1"))
        return fileName + ":\nName " + name + "\n" + MessageText(TempNameMessage);
    // The checks run in a fixed order and the first objection is the one returned, so a name with
    // several faults shows one message at a time.
    const std::string word = LastWord(name);
    if (!word.empty() && IsValidColourText(word)) return word + ":" + CurrentText(CommandPromptsA[ColourInNameText]);
    if (BuiltinObjectType(name) >= 1) return name + MessageText(BuiltinNameMessage);
    if (NameUsedByAnotherObject(name, object)) return MessageText(NameUsedMessage);
    const std::string folder = FolderOfFile(fileName);
    if (IsRefusedSaveFolder(folder))
        return folder + "\n" + MessageText(FolderRefusedMessage);
    const std::string reserved = FindReservedChar(name);
    if (!reserved.empty()) return ReservedCharacterText(reserved, prefs().CurrentLanguage);
    return {};
}

bool SaveObjectAs(Objektdaten* object, const SaveFileChooser& choose) {
    if (!object || IsPointObjectByName(object) || !FacePlanesSound(object)) return false;
    std::string chosen;
    while (true) {
        // A missing chooser counts as a cancelled dialog. The name chosen last goes into the next
        // request, so the dialog reopens with it for correction.
        const std::optional<std::string> fileName = choose ? choose(Request(chosen)) : std::nullopt;
        if (!fileName) return false;
        chosen = *fileName;
        const std::string refusal = ObjectFileRefusal(chosen, *object);
        if (!refusal.empty()) {
            ShowMessageNear(refusal, ModalLeft, MessageTop);
            continue;
        }
        // The question is asked only for an existing file, and any answer but yes leads back to
        // the dialog.
        if (PathExists(chosen) && ConfirmYesNo(chosen + "\n" + CurrentText(OverwriteQuestionText)) != ConfirmYes)
            continue;
        // A failed write ends the command with false; the dialog does not come again.
        return WriteObjectFiles(chosen, object);
    }
}

void CmdSaveObjectAs(const SaveFileChooser& choose) {
    Objektdaten* object = nullptr;
    if (prefs().SelectionPreset && pick().PickedObject) {
        object = pick().PickedObject;
    } else {
        uint8_t ok = 0;
        uint16_t key = 0;
        BeginPickMode();
        PickObject(false, CurrentText(CommandPromptsA[SaveObjectTitle]) + CurrentText(PromptTexts[SelectObjectEnding]),
                   object, ok, key);
        EndPickMode();
        // A pick that failed or was ended by a key leaves no object, and the command then only
        // redraws and clears the selection.
        if (!ok || key != 0) object = nullptr;
    }
    protocolComposition().CurrentLine.clear();
    if (object && !IsPointObjectByName(object)) {
        pick().PickedObject = object;
        // The old selection is emptied first so that the object to be saved is the sole entry.
        ClearSelection();
        AppendSelectionEntry(object, model().SelectionHead, model().SelectionTail);
    }
    if (object) SaveObjectAs(object, choose);
    // Runs on every path, so a highlighted object or a selection does not outlast a cancelled or
    // refused save.
    RegenerateScene(nullptr);
    ClearSelection();
}

}  // namespace kiv

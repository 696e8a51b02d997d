#pragma once
// The services for projects that the main window, the exports and the slide
// show share: starting a new project, the names of temporary object texts, the
// working folders with their write test, and the test whether the protocol uses
// an object text. The folder windows belong to the main window; the slide files
// with their numbers and lines are the display's (display/slide_files.h).

#include <array>
#include <cstdint>
#include <string>

#include "core/status_texts.h"

namespace kiv {

inline constexpr const char* DefaultU3dConverter = "meshlabserver";

// The working folders end with "/"; each starts as StartDirectory and is kept in
// the settings file under its key (WorkingDirectoryKeys).
struct ProjectManagementState {
    std::string ProjectDirectory;       // opening projects
    std::string ProjectSaveDirectory;   // saving projects
    std::string ObjectSaveDirectory;    // saving objects as files
    std::string ProtocolTextDirectory;  // protocol texts
    std::string SlideDirectory;         // slide files
    std::string PictureDirectory;       // bitmap, JPEG and PNG pictures
    std::string MetafileDirectory;      // metafile pictures
    std::string VrmlDirectory;
    std::string U3dDirectory;
    std::string DxfDirectory;

    std::string StartDirectory;    // the current folder at start
    std::string ProgramDirectory;  // the program's own folder
    std::string HtmlDirectory;     // the folder that holds KIVhtml/ with the help pages

    // The outside converter from VRML to U3D: a bare name is looked up on the
    // PATH, a name with a folder is taken as it stands.
    std::string U3dConverter = DefaultU3dConverter;
};

ProjectManagementState& projectManagement();
// Every folder empty: the state before the program sets its folders.
void ResetProjectManagement();

struct WorkingDirectoryKey {
    const char* key;
    std::string ProjectManagementState::*directory;
};

inline constexpr std::array<WorkingDirectoryKey, 10> WorkingDirectoryKeys = {{
    {"PFPRE", &ProjectManagementState::ProjectDirectory},
    {"PFPRA", &ProjectManagementState::ProjectSaveDirectory},
    {"PFOA", &ProjectManagementState::ObjectSaveDirectory},
    {"PFTXT", &ProjectManagementState::ProtocolTextDirectory},
    {"PFBEA", &ProjectManagementState::SlideDirectory},
    {"PFBMP", &ProjectManagementState::PictureDirectory},
    {"PFWMF", &ProjectManagementState::MetafileDirectory},
    {"PFVRML", &ProjectManagementState::VrmlDirectory},
    {"PFU3D", &ProjectManagementState::U3dDirectory},
    {"PFDXF", &ProjectManagementState::DxfDirectory},
}};

// The main window's caption for a project not yet saved.
inline constexpr TextPair NewProjectCaption = {"new project", "neues Projekt"};

// Starts an empty project: no selection, no objects, no protocol, no undo
// history, no display list, zoom 1; the main window resets its drawing, zoom
// buttons, menus and caption (Ui::newProjectStarted). Variables, groups and cached object texts
// stay: the new-project command decides about them (StartNewProject).
void NewProject();

struct NewProjectChoices {
    bool clearGroups = true;     // only the group "Projekt" is left, and it is active
    bool clearVariables = true;  // the user variables and their lines go
};
// The new-project command once the window has asked its questions: forgets the
// project file, the temporary names and every cached object text, then starts
// the empty project with the user's choices.
void StartNewProject(const NewProjectChoices& choices = NewProjectChoices{});

// Hundredths of a second since local midnight.
int32_t TimeOfDayHundredths();
// A number for a temporary object-text name, from the time of day: above every
// number handed out before in this run (so no name is handed out twice), and
// skipping numbers whose name a cached object text already has.
int32_t NewTempNumber();
// "~" and the number in seven digits.
std::string TempObjectName(int32_t number);

// Forgets the remembered temporary names. Object texts live only in the
// object-text cache and are never written as files, so no file is deleted; the
// cached texts stay until the cache is cleared.
void DeleteTempFiles();
// Forgets the temporary names that no line of the kept list holds.
void DeleteUnusedTempFiles();
// At the end of the program: the temporary names, the cache and the variables go.
void ReleaseFilesOnExit();

// StartDirectory is the current folder, and every working folder that.
void InitWorkingDirectories();
// Once the user chose a folder other than the program's, no working folder stays
// at the program's folder: those move to the given one.
void ReplaceWorkingDirectory(const std::string& directory);
// The folder text ends with "/" and a file can be created there. The probe file
// has a name of its own, so no file of the user is touched.
bool IsDirectoryWritable(const std::string& directory);
// The absolute folder of the file, with a final "/"; empty when it has none.
std::string FolderOfFile(const std::string& fileName);
// A save may not go to a folder that cannot be written or to the program's own.
bool IsRefusedSaveFolder(const std::string& folder);
// Some file or folder has that name, which a save would replace or fail on.
bool PathExists(const std::string& fileName);
// The trimmed folder text with a final "/"; empty stays empty.
std::string AddTrailingBackslash(const std::string& directory);
// The file name without its folder ("/" or "\") and without its extension.
std::string FileNameWithoutExt(const std::string& path);
// Some header line of the protocol, faded ones included, names the object text
// of that file.
bool IsFileUsedInProtocol(const std::string& fileName);

}  // namespace kiv

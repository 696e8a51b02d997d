#pragma once
// The rules of the floors, checked on the text of a source tree: Qt only in the
// window folders, includes down the floors only, the window folders one way
// only, the kernel silent and its hands off the model's error fields, and the
// floors below the kernel without the message window. One function judges the
// real tree and the small trees the tests write to show that each rule bites.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace kiv::test {

enum class LayerRule {
    QtOutsideWindows,      // a Qt header outside src/app/ and the ui/ folders
    IncludeUpwards,        // a header of a higher floor, or of another folder of the same floor
    IncludeWithoutFloor,   // a header of a folder the floor table does not know
    WindowFoldersBothWays, // two folders under ui/ include each other
    KernelTalks,           // the kernel reaches for the window, the picks, the message window or a *_shown routine
    KernelWritesErrors,    // the kernel writes ErrorCode or ErrorText, in any form
    QuietFloorTalks,       // core, geometry or protocol shows a message (outside the listed files)
};

struct LayerFault {
    LayerRule rule;
    std::string text;  // file, line and what it does
};

// The floor of a folder below src/; 0 for one the table does not know.
int FolderFloor(const std::string& folder);

// The project path (relative to src, "/"-separated) that an include line names,
// as the compiler finds it: a quoted name beside the including file first, else
// below src; a bracketed name below src when its first folder is a project
// folder. Empty for a line that is no include of the project.
std::string IncludedProjectPath(const std::string& line, const std::filesystem::path& src,
                                const std::filesystem::path& including);

// The text with comments, string and character literals blanked (line breaks
// kept), so that a rule sees only code.
std::string CodeOnly(const std::string& text);

// The places in code where ErrorCode or ErrorText is written or handed out for
// writing: assignments, increments, mutating member calls, the address taken, a
// non-const reference bound, a move, a swap or a tie, a return of the field
// itself, a helper that writes them. Each as "line: code".
std::vector<std::string> ErrorFieldWrites(const std::string& code);

// The routines that files named *_shown.cpp below the kernel define: those
// that show their failures for the commands, which the kernel may not call.
std::set<std::string> ShowingRoutines(const std::filesystem::path& src);

// Every fault of the tree below src. quietExceptions names the files below the
// kernel (relative to src) that may still show messages.
std::vector<LayerFault> LayerFaults(const std::filesystem::path& src, const std::set<std::string>& quietExceptions);

std::string Describe(const std::vector<LayerFault>& faults);
const char* RuleName(LayerRule rule);

}  // namespace kiv::test

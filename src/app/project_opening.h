#pragma once
// Opening projects from outside the File menu's open command: the project named
// on the command line, project files dropped on the main window and the recent
// projects of the File menu. Each appends the file's protocol to the project
// and runs the appended lines; an object whose build fails is commented out
// and the run goes on past it. caption is the main window's caption, in and out.

#include <string>
#include <vector>

namespace kiv {

// Only a project file name is opened; the project takes its name when it had
// none. True when the file was opened.
bool OpenCommandLineProject(const std::string& argument, std::string& caption);

// The project files among the names, in the order given; other files are
// passed over, and a file that fails does not stop the next. The working
// folders of projects and objects follow each file; the project's file name
// stays. The caption becomes the first file's name when the project was empty.
// Returns how many were opened.
int OpenDroppedProjects(const std::vector<std::string>& fileNames, std::string& caption);

// The message when a recent project's file is gone.
std::string RecentProjectMissingText(const std::string& fileName, int32_t language);
// The message when an opened project file brought nothing: no line, no variable.
std::string EmptyProjectFileText(const std::string& fileName, int32_t language);
// A recent project: a file that is gone gives a message and changes nothing.
// The project takes the file's name only when it was empty before, so that a
// later save never writes the merged project over the clicked file.
bool OpenRecentProject(const std::string& fileName, std::string& caption);
// A project file chosen in the open command's dialog, which has made sure that
// it exists: appended and run as a recent project is.
bool OpenChosenProject(const std::string& fileName, std::string& caption);

}  // namespace kiv

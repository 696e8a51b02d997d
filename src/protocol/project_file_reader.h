#pragma once
// Opening a project file adds its protocol to the current one. The file's object
// texts go to the object-text cache and its variable definitions to the user
// variables; its protocol lines are read into a list of their own and checked
// by a checking run. Each object the check refuses is commented out, with its
// message, and every line is appended, so that the user can mend it. Only a
// file that is unsafe (names with folders or drives), damaged, unreadable or
// with faulty variables is refused: it leaves the cache, the variables and the
// protocol as they were.

#include <string>

namespace kiv {

// The form in which a protocol line of a project file is loaded: an object header
// in full form  <name> <colour>,<width>,<group>  with its folder and extension
// dropped; a DEF line with each parameter that names a cached object text reduced
// to that name; any other line unchanged. keyword is the keyword of the last
// header line, which the DEF lines need (in and out).
std::string LoadedProjectLine(const std::string& line, std::string& keyword);

// Parameter n of the DEF line becomes the bare name of the object text it names
// when the cache holds that text; true then. The line ends at its last ")".
bool ReduceFileParameter(int n, std::string& line);

// Reads the project file. Without a variables section its protocol lines are
// checked and appended to the protocol; the caller runs them from the first
// appended line. With one, the definitions join the user variables and the lines
// are not run: projectFiles().EditorLines holds the protocol followed by them,
// for the protocol editor. Objects the check refused are commented out and the
// messages shown together. On a refusal the message has been shown, stays in
// ErrorText, and nothing of the file is kept.
bool LoadProjectFile(const std::string& fileName);

}  // namespace kiv

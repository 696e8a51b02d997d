#pragma once
// Names in older protocols and object files, and the names of the projects the
// converter writes. A name read from an old file only ever names a file in the
// folder of that old file: a Windows or Unix folder in front of it is dropped,
// and a name that climbs out ("..") or holds a control character is refused.

#include <string>

namespace kiv {

enum class OldNameLookup { Found, Missing, Refused };

// The object file that a name of an old file stands for: the name's last part
// with ".dat" appended, in the folder, found without regard to case. found is
// the file's path as it is on disk; otherwise the path that was looked for.
OldNameLookup FindOldObjectFile(const std::string& folder, const std::string& name, std::string& found);

// The character of the file's stem that no name may hold, empty when there is
// none. The stem of an object file becomes an object's name, so a blank or a
// control character counts too.
std::string ReservedCharOfStem(const std::string& fileName, bool objectFile);

// folder + the file's stem + ".kvp"; when that exists, the first free name
// with "_2", "_3", ... before ".kvp".
std::string FreeProjectPath(const std::string& folder, const std::string& fileName);

}  // namespace kiv

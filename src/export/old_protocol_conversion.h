#pragma once
// The conversion of an older project or animation, a protocol, into the text
// of a project file: object lines that name object files are reduced to the
// files' names, so are the DEF parameters that name curve files, and the texts
// of all those files follow the protocol, each once.

#include <string>

#include "export/old_object_files.h"

namespace kiv {

// The DEF parameters (1-based) that name curve files, by the keyword of the
// object line above and the number of commas; firstOrSeventh: parameter 1 when
// it names an existing file, else parameter 7. Empty for other lines.
struct CurveFileFields {
    int first = 0, second = 0;
    bool firstOrSeventh = false;
};
CurveFileFields CurveFileFieldsOf(const std::string& keyword, int commas);

// Nothing may be written when an object file is missing, cannot be read or is
// named by a name that is not allowed: the project would lack its texts.
ConvertedText ConvertProtocolFile(const std::string& fileName);

}  // namespace kiv

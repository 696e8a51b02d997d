#pragma once
// Saving one object as a project file of its own, chosen in a file dialog that
// comes again until the name is acceptable; the object's definition then
// becomes a reference to the saved object text.

#include <string>

#include "app/project_save_as.h"
#include "core/model_records.h"

namespace kiv {

inline constexpr TextPair SaveObjectFilter = {"file(*.kvp)", "Datei(*.kvp)"};

// Why the chosen file cannot take the object (empty when it can): a temporary
// object's name, a colour as the name's last word, a built-in object's name, a
// name another object of the project refers to, a folder that cannot be
// written or is the program's own, a reserved character. The overwrite
// question is not part of it.
std::string ObjectFileRefusal(const std::string& fileName, const Objektdaten& object);

// True when the object was saved; a cancelled dialog changes nothing.
bool SaveObjectAs(Objektdaten* object, const SaveFileChooser& choose);

// The object picked beforehand (with the selection preset) or picked now.
void CmdSaveObjectAs(const SaveFileChooser& choose);

}  // namespace kiv

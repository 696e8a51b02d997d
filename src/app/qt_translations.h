#pragma once
// Qt's own texts (the file, folder, colour and print dialogs, standard buttons)
// in the language the program speaks, from the catalogues installed with Qt.

#include <QString>
#include <cstdint>

namespace kiv {

// The folder holding Qt's catalogues.
QString QtTranslationsFolder();

// Language 1 (German) installs Qt's German catalogue, 0 removes it again.
// False when German is asked for and the catalogue is not installed.
bool ApplyQtTranslations(int32_t language);

}  // namespace kiv

#pragma once
// The help pages: the folder KIVhtml with the start page of each language,
// opened in the desktop's browser.

#include <cstdint>
#include <string>

#include "core/status_texts.h"

namespace kiv {

struct HelpPage {
    std::string folder;  // the KIVhtml folder, ending with "/"
    std::string page;    // the start page in it
};

// The start page of the language below the folder that holds KIVhtml; an empty
// folder stands for the parent of the current folder.
HelpPage HelpPageFor(const std::string& htmlDirectory, int32_t language);

// The folder that holds KIVhtml with the start page of the language: the
// program's folder, else the install's share/kiv/ beside it; empty when
// neither has the page.
std::string FindHtmlDirectory(const std::string& programDirectory, int32_t language);

// Shown when the page cannot be opened.
std::string HelpPageMissingText(const HelpPage& help, int32_t language);

// Shown before the folder is chosen.
inline constexpr TextPair ChooseHtmlFolderText = {"Select path for  KIVhtml/.\nDefault: program directory.",
                                                  "Pfad für  KIVhtml/ festlegen.\nStandard: Programmverzeichnis."};

}  // namespace kiv

/*
 * Builds the path of the help's start page, searches the possible folders for it and words the
 * message for a page that cannot be opened. The search uses HelpPageFor too, so the page it tests
 * is the page later opened.
 */
#include "app/help_pages.h"

#include "protocol/project_management.h"
#include "protocol/text_file_save.h"

namespace kiv {

namespace {

constexpr const char* HelpFolderName = "KIVhtml/";
constexpr const char* ParentFolder = "../";
// Beside an installed program in bin/: share/kiv/.
constexpr const char* InstalledShareFolder = "../share/kiv/";

std::string StartPageName(int32_t language) { return language == 0 ? "kivinfoen.html" : "kivinfo.html"; }

}  // namespace

HelpPage HelpPageFor(const std::string& htmlDirectory, int32_t language) {
    // An empty folder with language 1 gives ../KIVhtml/kivinfo.html.
    const std::string dir = htmlDirectory.empty() ? std::string(ParentFolder) : AddTrailingBackslash(htmlDirectory);
    HelpPage help;
    help.folder = dir + HelpFolderName;
    help.page = help.folder + StartPageName(language);
    return help;
}

std::string FindHtmlDirectory(const std::string& programDirectory, int32_t language) {
    if (programDirectory.empty()) return std::string();
    const std::string program = AddTrailingBackslash(programDirectory);
    // The program's folder wins over the installed one. From /opt/kiv/bin/ the second try is
    // /opt/kiv/bin/../share/kiv/. A folder that holds only the other language's page does not
    // count.
    for (const std::string& dir : {program, program + InstalledShareFolder})
        if (FileExists(HelpPageFor(dir, language).page)) return dir;
    return std::string();
}

std::string HelpPageMissingText(const HelpPage& help, int32_t language) {
    // The hint names ../KIVhtml/ whatever folder was tried.
    const std::string usual = std::string(ParentFolder) + HelpFolderName;
    if (language == 0)
        return "Path " + help.folder + " or\nfile " + help.page +
               " does not exist\nor no browser installed.\ngo to: Directory for helps in folder " + usual;
    return "Verzeichnis " + help.folder + " oder\nDatei " + help.page +
           " nicht vorhanden\noder kein Browser installiert.\ngehe zu: Optionen - Verzeichnis für Hilfeordner " +
           usual;
}

}  // namespace kiv

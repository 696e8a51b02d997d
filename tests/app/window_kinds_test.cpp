// Every window class in the source tree is in the list the language switch
// walks: a class derived, directly or through another window class, from
// QDialog is listed, or is the base of a listed class. A window class hidden
// in a source file cannot be listed, so it fails here too.

#include "app/window_kinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "support/paths.h"

namespace kiv {
namespace {

// Each class declared in the sources with the class it derives from first.
std::map<std::string, std::string> DeclaredBases() {
    std::map<std::string, std::string> bases;
    const std::regex declaration(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::SourcePath("src"))) {
        if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it)
            bases[(*it)[1].str()] = (*it)[2].str();
    }
    return bases;
}

bool IsWindowClass(const std::string& name, const std::map<std::string, std::string>& bases) {
    for (std::string at = name; bases.count(at); at = bases.at(at))
        if (bases.at(at) == "QDialog") return true;
    return false;
}

TEST(WindowKinds, EveryWindowClassOfTheSourcesIsListed) {
    const std::map<std::string, std::string> bases = DeclaredBases();
    std::set<std::string> listed;
    for (const WindowKind& kind : WindowKinds()) listed.insert(std::string(kind.className));
    std::set<std::string> windows;
    for (const auto& [name, base] : bases)
        if (IsWindowClass(name, bases)) windows.insert(name);
    ASSERT_TRUE(windows.count("FormDialog") && windows.count("YesNoDialog")) << "the scan found no windows";
    std::set<std::string> basesOfListed;
    for (const std::string& name : listed)
        for (std::string at = name; bases.count(at); at = bases.at(at)) basesOfListed.insert(bases.at(at));
    for (const std::string& name : windows)
        EXPECT_TRUE(listed.count(name) || basesOfListed.count(name))
            << name << " is missing from the window list of src/app/window_kinds.cpp";
    for (const std::string& name : listed) EXPECT_TRUE(windows.count(name)) << name << " is listed but no window class";
}

TEST(WindowKinds, EachClassIsListedOnce) {
    std::set<std::string> names;
    for (const WindowKind& kind : WindowKinds()) EXPECT_TRUE(names.insert(std::string(kind.className)).second) << kind.className;
}

}  // namespace
}  // namespace kiv

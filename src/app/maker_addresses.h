#pragma once
// Where users reach the program's maker: shown and offered by the about window.
// Kept in the settings file, so that whoever ships the program sets its own.

#include <string>

namespace kiv {

inline constexpr const char* DefaultMakerMailAddress = "kiv@example.org";
inline constexpr const char* DefaultMakerHomePage = "https://www.example.org/kiv/";

struct MakerAddresses {
    std::string MailAddress = DefaultMakerMailAddress;
    std::string HomePage = DefaultMakerHomePage;  // opened only as a web page
    bool operator==(const MakerAddresses&) const = default;
};

// The program's addresses, from the settings file once it is read.
MakerAddresses& makerAddresses();

}  // namespace kiv

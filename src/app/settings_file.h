#pragma once
// kiv.txt, the program's few lasting settings: seconds of use, recent projects,
// background colour, the maker's addresses, the main window's state and bounds,
// the working folders and the U3D converter's program.
// Lines of key=value with whole numbers; written in Windows-1252 with CR LF,
// read in either encoding and either line end. Free of Qt, so that a test reads
// and writes it without a display; the window applies its own part itself.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/maker_addresses.h"
#include "protocol/project_management.h"

namespace kiv {

inline constexpr const char* SettingsFileName = "kiv.txt";
// Appended, after a line break, to the start-up log when there is no file.
inline constexpr const char* SettingsFileMissingLog = "  kiv.txt nicht gefunden.";

inline constexpr int32_t StartBackgroundColour = 12632256;        // silver
inline constexpr int32_t MissingFileBackgroundColour = 15197159;  // a first start
inline constexpr int32_t WhiteColour = 16777215;

enum WindowStateValue : int32_t { WindowNormal = 0, WindowMinimised = 1, WindowMaximised = 2 };

struct WindowBounds {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const WindowBounds&) const = default;
};

struct Settings {
    int32_t UsageSeconds = 0;
    std::vector<std::string> RecentProjects;  // full names, oldest first
    int32_t BackgroundColour = StartBackgroundColour;
    MakerAddresses Maker;
    // Read: only normal or maximised; nothing means the window stays as created.
    // Written: the window's state, and the bounds only when it is normal.
    std::optional<int32_t> WindowState;
    std::optional<int32_t> Left, Top, Width, Height;
    // One per entry of WorkingDirectoryKeys, in that order; empty when not given.
    std::array<std::string, WorkingDirectoryKeys.size()> Folders;
    std::string U3dConverter = DefaultU3dConverter;
};

// The settings of the lines. A line belongs to the first key it begins with;
// the value is the text after the first "=". Lines of no key, numbers that do
// not read as whole numbers or lie outside their range, and names holding
// control characters are passed over. Only the first recentMax "datei" lines
// count, whether or not their files still exist.
Settings ParseSettingsLines(const std::vector<std::string>& lines, int32_t recentMax);
// The lines of the file, keys in their written order.
std::vector<std::string> SettingsFileLines(const Settings& settings);

enum class SettingsRead { Read, Missing };
// Missing also for a file that cannot be read or is far too large to be one.
SettingsRead LoadSettingsFile(const std::string& path, int32_t recentMax, Settings& settings);
// Written safely: a failure leaves the old file as it was and gives false.
bool SaveSettingsFile(const std::string& path, const Settings& settings);

// The settings folder's kiv.txt; empty for an empty folder.
std::string SettingsFilePath(const std::string& settingsDirectory);

// Puts the read settings into the program: the recent projects whose files
// exist (into the File menu too), the background colour, the maker's
// addresses, and every working
// folder that can be written to; a folder that cannot keeps its start value.
void ApplySettings(const Settings& settings);
// The program's part of the settings: recent projects, background colour,
// maker's addresses, working folders and the U3D converter. Usage time and window stay as the caller set them.
void CollectSettings(Settings& settings);

// Read once at start-up. The program's part goes into the program at once; the
// result carries the usage seconds and the window's part for the main window.
// Without a file (or a folder) the start-up log in model().ErrorText gets its
// line and the background becomes MissingFileBackgroundColour.
Settings ReadSettingsFile(const std::string& settingsDirectory);
// Written once at the end, with the usage seconds and the window's part that
// the caller filled in. False, and nothing written, without a folder or when
// the file cannot be written.
bool WriteSettingsFile(const std::string& settingsDirectory, Settings settings);

// The bounds of a new main window: 85 % of the available area, centred.
WindowBounds DefaultWindowBounds(const WindowBounds& available);
// The new main window's bounds with the values of the file laid over them,
// made usable: a non-positive size keeps the default, the window is at least a
// small minimum and at most the available area, and lies wholly inside it.
WindowBounds RestoredWindowBounds(const Settings& settings, const WindowBounds& available);

// Seconds of use. A stretch of use begins at start-up and at each restore of
// the window and ends at each minimise; the seconds of closed stretches sum up.
inline constexpr int32_t SecondsPerDay = 86400;
// Seconds from start to now on the clock of the day; a stretch that passed
// midnight counts on across it.
int32_t ElapsedSecondsOfDay(int32_t startSecond, int32_t nowSecond);
// The second of the day now (0 to 86399).
int32_t SecondOfDayNow();

class UsageClock {
public:
    // The seconds from the settings file; a stretch of use begins now.
    void begin(int32_t usageSeconds, int32_t nowSecond);
    // The window was restored: a new stretch begins, unless one runs.
    void restore(int32_t nowSecond);
    // The window was minimised: the running stretch is added and ends.
    void minimise(int32_t nowSecond);
    // All seconds of use up to now, the running stretch included.
    int32_t total(int32_t nowSecond) const;

    int32_t UsageSeconds() const { return usageSeconds_; }
    int32_t UsageStartSecond() const { return startSecond_; }
    bool running() const { return running_; }

private:
    int32_t usageSeconds_ = 0;
    int32_t startSecond_ = 0;
    bool running_ = false;
};

}  // namespace kiv

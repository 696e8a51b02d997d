/*
 * Turns the settings file into a Settings value and back, and moves that value into and out of the
 * program's global state. At the start ReadSettingsFile loads, parses and applies; at the end
 * WriteSettingsFile collects the current state over the caller's copy and saves it. Parsing judges
 * each line by itself, so a damaged value is passed over and leaves what stood before. The
 * remaining code fits the window's bounds to the screen and adds up seconds of use from times of
 * day that the caller supplies.
 */
#include "app/settings_file.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "core/text_encoding.h"
#include "core/text_lines.h"
#include "core/vectors.h"
#include "protocol/recent_projects.h"
#include "protocol/text_file_save.h"

namespace kiv {

namespace {

// A real settings file is a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t LargestSettingsFile = 1 << 20;
constexpr long double WindowScreenShare = 0.85L;
constexpr int32_t MinimumWindowWidth = 320;
constexpr int32_t MinimumWindowHeight = 240;

enum class Key { Zeit, Datei, Colour, Window, Left, Top, Width, Height, Folder, Converter };

constexpr std::string_view ConverterKey = "u3dkonverter";

struct KeyEntry {
    std::string_view prefix;
    Key key;
};

// The order in which a line is matched; the first prefix wins.
constexpr std::array<KeyEntry, 9> NamedKeys = {{
    {"zeit", Key::Zeit},
    {"datei", Key::Datei},
    {"hintergrundfarbe", Key::Colour},
    {"fenster", Key::Window},
    {"left", Key::Left},
    {"top", Key::Top},
    {"width", Key::Width},
    {"height", Key::Height},
    {ConverterKey, Key::Converter},
}};
constexpr std::array<std::string_view, 10> FolderMatchOrder = {
    "PFPRA", "PFPRE", "PFOA", "PFBMP", "PFWMF", "PFVRML", "PFU3D", "PFBEA", "PFTXT", "PFDXF"};
// The same ten keys as in the match order. Each must occur in WorkingDirectoryKeys, because
// FolderIndex gives the table's size for an unknown key and its result is used as an index into
// Folders without a further test.
constexpr std::array<std::string_view, 10> FolderWriteOrder = {
    "PFPRA", "PFPRE", "PFOA", "PFVRML", "PFU3D", "PFBMP", "PFBEA", "PFWMF", "PFTXT", "PFDXF"};

bool StartsWith(const std::string& line, std::string_view prefix) {
    // A line shorter than the prefix compares unequal. Case counts, and whatever follows the
    // prefix does not, so "datei3=..." matches "datei".
    return line.compare(0, prefix.size(), prefix) == 0;
}

// Holds the field as a pointer to member, so that reading and writing go through one table.
struct MakerKey {
    std::string_view prefix;
    std::string MakerAddresses::*address;
};
constexpr std::array<MakerKey, 2> MakerKeys = {{
    {"email", &MakerAddresses::MailAddress},
    {"homepage", &MakerAddresses::HomePage},
}};

size_t FolderIndex(std::string_view key) {
    for (size_t i = 0; i < WorkingDirectoryKeys.size(); ++i)
        if (key == WorkingDirectoryKeys[i].key) return i;
    return WorkingDirectoryKeys.size();
}

// The key of the line, and for a folder the index of its folder.
std::optional<Key> MatchKey(const std::string& line, size_t& folder) {
    for (const KeyEntry& entry : NamedKeys)
        if (StartsWith(line, entry.prefix)) return entry.key;
    for (std::string_view prefix : FolderMatchOrder) {
        if (StartsWith(line, prefix)) {
            // folder is set only together with Key::Folder; for other keys the caller's value
            // stays.
            folder = FolderIndex(prefix);
            return Key::Folder;
        }
    }
    return std::nullopt;
}

bool HasControlCharacter(const std::string& text) {
    // char may be signed. Without the cast, bytes from 0x80 up, such as those of umlauts, would be
    // negative and pass for control characters.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::optional<int32_t> WholeNumber(const std::string& value) {
    int32_t number = 0;
    if (!TryParseInteger(value, number)) return std::nullopt;
    return number;
}

// A name is kept as it stands; one with control characters is damage.
std::optional<std::string> Name(const std::string& value) {
    // An empty value counts as not given, so a line like "u3dkonverter=" leaves the default
    // converter in place.
    if (value.empty() || HasControlCharacter(value)) return std::nullopt;
    return value;
}

// No other key begins like these, so they may be matched first.
bool ReadMakerAddress(const std::string& line, MakerAddresses& maker) {
    for (const MakerKey& key : MakerKeys) {
        if (!StartsWith(line, key.prefix)) continue;
        if (const auto name = Name(Trim(TextAfterEquals(line)))) maker.*key.address = *name;
        // The line is used up even when its value is unusable, so it is not tried against the
        // other keys.
        return true;
    }
    return false;
}

bool IsColourNumber(int32_t value) { return value >= 0 && value <= WhiteColour; }

void ApplyNumber(Key key, int32_t number, Settings& s) {
    switch (key) {
    case Key::Zeit:
        if (number >= 0) s.UsageSeconds = number;
        break;
    case Key::Colour:
        if (IsColourNumber(number)) s.BackgroundColour = number;
        break;
    case Key::Window:
        // A minimised state is ignored like an unknown number, and WindowState then keeps its
        // former value.
        if (number == WindowNormal || number == WindowMaximised) s.WindowState = number;
        break;
    case Key::Left:
        s.Left = number;
        break;
    case Key::Top:
        s.Top = number;
        break;
    case Key::Width:
        s.Width = number;
        break;
    case Key::Height:
        s.Height = number;
        break;
    default:
        break;
    }
}

void AppendLine(std::vector<std::string>& lines, std::string_view key, const std::string& value) {
    lines.push_back(std::string(key) + "=" + value);
}

int32_t ClampToRange(int64_t value, int64_t low, int64_t high) {
    // std::clamp is undefined when the upper bound lies below the lower one, so the upper bound is
    // raised to low in that case and the result is low.
    return static_cast<int32_t>(std::clamp(value, low, std::max(low, high)));
}

int32_t SaturatingSum(int32_t a, int32_t b) {
    // Added in 64 bits so that the sum cannot overflow: 2147483000 + 1000 gives 2147483647, the
    // largest value, instead of a negative number.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

void ApplyRecentProjects(const std::vector<std::string>& names) {
    ModelState& m = model();
    // The menu items are removed before the list is emptied, and inserted again only after it is
    // refilled, since they are built from it.
    RemoveRecentProjectItems();
    FreeList(m.RecentProjectsHead, m.RecentProjectsTail);
    int32_t counted = 0;
    for (const std::string& name : names) {
        // Names are counted before the file is looked for. With a maximum of 4 and the second file
        // gone, three projects remain and a fifth name does not move up.
        if (++counted > m.RecentProjectsMax) break;
        if (FileExists(name)) AppendTextLine(name, m.RecentProjectsHead, m.RecentProjectsTail);
    }
    if (m.RecentProjectsHead) InsertRecentProjectItems();
}

}  // namespace

Settings ParseSettingsLines(const std::vector<std::string>& lines, int32_t recentMax) {
    Settings s;
    int32_t recentCounted = 0;
    for (const std::string& line : lines) {
        if (ReadMakerAddress(line, s.Maker)) continue;
        size_t folder = 0;
        const std::optional<Key> key = MatchKey(line, folder);
        if (!key) continue;
        const std::string value = TextAfterEquals(line);
        if (*key == Key::Datei) {
            // The counter rises before the name is tested, so a line with an unusable name still
            // takes up one of the places.
            if (++recentCounted > recentMax) continue;
            // Taken untrimmed, unlike the folders and the converter, so spaces at either end stay
            // part of the name.
            if (const auto name = Name(value)) s.RecentProjects.push_back(*name);
        } else if (*key == Key::Folder) {
            if (const auto name = Name(Trim(value))) s.Folders[folder] = *name;
        } else if (*key == Key::Converter) {
            if (const auto name = Name(Trim(value))) s.U3dConverter = *name;
        } else if (const auto number = WholeNumber(value)) {
            ApplyNumber(*key, *number, s);
        }
    }
    return s;
}

std::vector<std::string> SettingsFileLines(const Settings& s) {
    std::vector<std::string> lines;
    AppendLine(lines, "zeit", IntToText(s.UsageSeconds));
    // Numbered from 1, as "datei1", "datei2" and so on. Reading ignores the number and goes by the
    // order of the lines.
    for (size_t i = 0; i < s.RecentProjects.size(); ++i)
        AppendLine(lines, "datei" + IntToText(static_cast<int32_t>(i + 1)), s.RecentProjects[i]);
    AppendLine(lines, "hintergrundfarbe", IntToText(s.BackgroundColour));
    for (const MakerKey& key : MakerKeys) AppendLine(lines, key.prefix, s.Maker.*key.address);
    const int32_t state = s.WindowState.value_or(WindowNormal);
    AppendLine(lines, "fenster", IntToText(state));
    // The four bounds are written together or not at all; a single missing one leaves out the
    // others.
    if (state == WindowNormal && s.Left && s.Top && s.Width && s.Height) {
        AppendLine(lines, "left", IntToText(*s.Left));
        AppendLine(lines, "top", IntToText(*s.Top));
        AppendLine(lines, "width", IntToText(*s.Width));
        AppendLine(lines, "height", IntToText(*s.Height));
    }
    for (std::string_view key : FolderWriteOrder) AppendLine(lines, key, s.Folders[FolderIndex(key)]);
    AppendLine(lines, ConverterKey, s.U3dConverter);
    return lines;
}

SettingsRead LoadSettingsFile(const std::string& path, int32_t recentMax, Settings& settings) {
    std::error_code error;
    // The form with an error code does not throw, so an absent file simply counts as Missing.
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(path), error);
    if (error || size > LargestSettingsFile) return SettingsRead::Missing;
    std::vector<std::string> lines;
    if (!ReadTextFileLines(path, lines)) return SettingsRead::Missing;
    // Replaced only after the whole file was read; with Missing the caller's settings stay
    // untouched.
    settings = ParseSettingsLines(lines, recentMax);
    return SettingsRead::Read;
}

bool SaveSettingsFile(const std::string& path, const Settings& settings) {
    return !path.empty() && WriteFileSafely(path, EncodeTextFileLines(SettingsFileLines(settings)));
}

std::string SettingsFilePath(const std::string& settingsDirectory) {
    if (settingsDirectory.empty()) return std::string();
    const bool endsWithSlash = settingsDirectory.back() == '/';
    return settingsDirectory + (endsWithSlash ? "" : "/") + SettingsFileName;
}

void ApplySettings(const Settings& settings) {
    ApplyRecentProjects(settings.RecentProjects);
    prefs().BackgroundColour = settings.BackgroundColour;
    makerAddresses() = settings.Maker;
    ProjectManagementState& folders = projectManagement();
    for (size_t i = 0; i < WorkingDirectoryKeys.size(); ++i) {
        const std::string& folder = settings.Folders[i];
        // Settings::Folders and WorkingDirectoryKeys share one index, and the key's member pointer
        // picks the field to set.
        if (!folder.empty() && IsDirectoryWritable(folder)) folders.*WorkingDirectoryKeys[i].directory = folder;
    }
    // Taken over without a look at the disk, unlike the folders.
    if (!settings.U3dConverter.empty()) folders.U3dConverter = settings.U3dConverter;
}

void CollectSettings(Settings& settings) {
    const ModelState& m = model();
    // The caller's copy may still hold the names read at the start, which would otherwise be
    // written again beside the current ones.
    settings.RecentProjects.clear();
    if (m.RecentProjectsHead)
        for (const Texte* entry : Walk(m.RecentProjectsHead, m.RecentProjectsTail))
            settings.RecentProjects.push_back(entry->line);
    settings.BackgroundColour = prefs().BackgroundColour;
    settings.Maker = makerAddresses();
    const ProjectManagementState& folders = projectManagement();
    // The folders now in use are saved, so one that ApplySettings passed over gives way to the one
    // the program kept.
    for (size_t i = 0; i < WorkingDirectoryKeys.size(); ++i)
        settings.Folders[i] = folders.*WorkingDirectoryKeys[i].directory;
    settings.U3dConverter = folders.U3dConverter;
}

Settings ReadSettingsFile(const std::string& settingsDirectory) {
    Settings settings;
    const std::string path = SettingsFilePath(settingsDirectory);
    if (path.empty() || LoadSettingsFile(path, model().RecentProjectsMax, settings) == SettingsRead::Missing) {
        // ApplySettings is not called on this path, so recent projects, addresses and folders keep
        // their start values. The colour is set both in the preferences and in the result, so that
        // the two agree.
        settings = Settings{};
        model().ErrorText += std::string("\n") + SettingsFileMissingLog;
        prefs().BackgroundColour = MissingFileBackgroundColour;
        settings.BackgroundColour = MissingFileBackgroundColour;
        return settings;
    }
    ApplySettings(settings);
    return settings;
}

// settings comes by value, so the collected parts do not reach the caller's object.
bool WriteSettingsFile(const std::string& settingsDirectory, Settings settings) {
    CollectSettings(settings);
    return SaveSettingsFile(SettingsFilePath(settingsDirectory), settings);
}

WindowBounds DefaultWindowBounds(const WindowBounds& available) {
    WindowBounds b;
    b.width = static_cast<int32_t>(RoundHalfEven(available.width * WindowScreenShare));
    b.height = static_cast<int32_t>(RoundHalfEven(available.height * WindowScreenShare));
    // Half of the space left over goes to each side. An area of 1920 by 1040 at 0, 0 gives a
    // window of 1632 by 884 at 144, 78.
    b.left = available.left + (available.width - b.width) / 2;
    b.top = available.top + (available.height - b.height) / 2;
    return b;
}

WindowBounds RestoredWindowBounds(const Settings& s, const WindowBounds& available) {
    WindowBounds b = DefaultWindowBounds(available);
    // Each value is laid over the default by itself, so a file with only some of the bounds still
    // gives a complete window.
    if (s.Left) b.left = *s.Left;
    if (s.Top) b.top = *s.Top;
    if (s.Width && *s.Width > 0) b.width = *s.Width;
    if (s.Height && *s.Height > 0) b.height = *s.Height;
    // A screen smaller than the minimum gets the whole screen.
    b.width = ClampToRange(b.width, std::min(MinimumWindowWidth, available.width), available.width);
    b.height = ClampToRange(b.height, std::min(MinimumWindowHeight, available.height), available.height);
    // The sizes must be final before this step, as the furthest left and top positions depend on
    // them. On an area 1920 wide starting at 0, a window 800 wide saved at left 1800 moves to
    // 1120, and one saved at -50 moves to 0.
    const int64_t right = static_cast<int64_t>(available.left) + available.width - b.width;
    const int64_t bottom = static_cast<int64_t>(available.top) + available.height - b.height;
    b.left = ClampToRange(b.left, available.left, right);
    b.top = ClampToRange(b.top, available.top, bottom);
    return b;
}

int32_t ElapsedSecondsOfDay(int32_t startSecond, int32_t nowSecond) {
    // A start at 86000 and a now of 100 give -85900 + 86400 = 500 seconds. For two seconds of the
    // day the result lies between 0 and 86399.
    return nowSecond >= startSecond ? nowSecond - startSecond : nowSecond - startSecond + SecondsPerDay;
}

// The division drops the hundredths, so the second is rounded down.
int32_t SecondOfDayNow() { return TimeOfDayHundredths() / 100; }

void UsageClock::begin(int32_t usageSeconds, int32_t nowSecond) {
    usageSeconds_ = std::max(usageSeconds, 0);
    startSecond_ = nowSecond;
    running_ = true;
}

void UsageClock::restore(int32_t nowSecond) {
    // Restarting a running stretch would lose the seconds since startSecond_.
    if (running_) return;
    startSecond_ = nowSecond;
    running_ = true;
}

// Minimising ends the stretch, so that the exit does not count it a second time.
void UsageClock::minimise(int32_t nowSecond) {
    if (!running_) return;
    usageSeconds_ = SaturatingSum(usageSeconds_, ElapsedSecondsOfDay(startSecond_, nowSecond));
    running_ = false;
}

int32_t UsageClock::total(int32_t nowSecond) const {
    // Leaves the running stretch open, so repeated calls do not count it twice. With 100 seconds
    // stored and a start at 50, a now of 80 gives 130; after minimise(80) it stays 130 until the
    // next restore.
    return running_ ? SaturatingSum(usageSeconds_, ElapsedSecondsOfDay(startSecond_, nowSecond)) : usageSeconds_;
}

}  // namespace kiv

/*
 * Writes the display list and its fill points as lines of text and reads them back. A slide is
 * built in slideWriting(): BeginSlideFile or BeginSlideFileNamed starts it with the header,
 * WriteSlideLines adds the count and the entries, and FinishSlideFile adds the fill rows, saves
 * and empties the buffer. The calls must come in that order, since ReadSlideFile tells the parts
 * apart by position alone. Reading fills the same view and model state that writing takes its
 * values from.
 */
#include "display/slide_files.h"

#include <charconv>
#include <filesystem>
#include <initializer_list>
#include <new>

#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/text_encoding.h"
#include "display/display_list.h"
#include "display/view_layout.h"
#include "display/view_state.h"
#include "platform/message_window.h"
#include "protocol/text_file_save.h"

namespace kiv {

namespace {

constexpr int32_t SlideReadError = 200;
constexpr int32_t FillRowReadError = 202;

// ----- writing -----

std::string FirstNumber(int decimals, Extended x) {
    // Drops the padding on the left, so that a line starts with its first digit or sign.
    std::string text = FormatNumber(decimals, x);
    const size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? text : text.substr(start);
}

// Nothing is put between the columns here: the blank that Fields splits at has to come from the
// padding of FormatNumber. FurtherInteger adds its own.
std::string FurtherNumber(int decimals, Extended x) { return FormatNumber(decimals, x); }

std::string FurtherInteger(int32_t n) { return " " + IntToText(n); }

// Lines must be added through here, or SlideTextLength no longer agrees with SlideLines. Line ends
// are not counted.
void AddSlideLine(const std::string& line) {
    SlideWriting& s = slideWriting();
    s.SlideLines.push_back(line);
    s.SlideTextLength += static_cast<int64_t>(line.size());
}

void AddHeaderLines() {
    const ViewState& v = view();
    AddSlideLine(FirstNumber(8, v.ImageWidth) + FurtherNumber(8, v.ImageHeight) + FurtherNumber(8, v.ScaleCorrection));
    AddSlideLine(FirstNumber(8, v.ImageMinX) + FurtherNumber(8, v.ImageMinY) + FurtherNumber(8, v.ImageMaxX) +
                 FurtherNumber(8, v.ImageMaxY));
    // A print scale that is zero or negative is written as 1.
    AddSlideLine(FirstNumber(1, v.UnitFactor) + FurtherNumber(8, v.PrintScale > 0 ? v.PrintScale : 1));
}

std::string EntryLine(const DisplayListEntry& e) {
    return FirstNumber(8, e.x) + FurtherNumber(8, e.y) + FurtherInteger(e.penDown) + FurtherInteger(e.style) +
           FurtherInteger(e.colour) + FurtherInteger(e.lineWidth);
}

std::string FillLine(const FillPoint& f) {
    return FirstNumber(8, f.x) + FurtherNumber(8, f.y) + FurtherInteger(f.faceColour) +
           FurtherInteger(f.backgroundIndex) + FurtherInteger(f.shadeLevel);
}

bool German() { return prefs().CurrentLanguage == 1; }

void ShowDataError() {
    ShowMessageNear(German() ? "Datenfehler oder zu wenig Arbeitsspeicher." : "Data error or not enough memory.", 0,
                    100);
}

// The count is reset together with the list, as ShadeScene decides by the count whether there is
// anything to refill.
void FreeFillPoints() {
    ModelState& m = model();
    FreeList(m.FillPointsHead, m.FillPointsTail);
    m.FillPointCount = 0;
}

// ----- reading -----

std::vector<std::string> Fields(const std::string& line) {
    // Splits at runs of blanks and tabs, so a padded column yields no empty fields: " 1.50   2"
    // gives "1.50" and "2", and a blank line gives none.
    std::vector<std::string> fields;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Blanks at the end of a line leave start at the end of the text, which must not count as
        // a field.
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// Values before the failing one have already been overwritten, so callers read into locals or a
// scratch record. Surplus fields are not noticed here; callers check the number of fields
// themselves.
bool ReadNumbers(const std::vector<std::string>& fields, size_t first, std::initializer_list<Extended*> values) {
    size_t i = first;
    for (Extended* value : values) {
        if (i >= fields.size() || !TryParseNumber(fields[i++], *value)) return false;
    }
    return true;
}

bool ReadInteger(const std::string& field, int32_t& value) {
    int32_t n = 0;
    if (!TryParseInteger(field, n)) return false;
    value = n;
    return true;
}

bool ReadHeader(const std::vector<std::string>& lines, int32_t& paletteMode) {
    if (lines.size() < 3) return false;
    ViewState& v = view();
    // The numbers are collected in locals and copied to the view only after all three lines have
    // been read, so a damaged header leaves the view state as it was.
    Extended width = 0, height = 0, correction = 0, minX = 0, minY = 0, maxX = 0, maxY = 0, unit = 0, scale = 0;
    const std::vector<std::string> first = Fields(lines[0]);
    // AddHeaderLines writes three values here; a fourth, the palette mode, is accepted when
    // reading.
    if (first.size() < 3 || first.size() > 4 || !ReadNumbers(first, 0, {&width, &height, &correction})) return false;
    int32_t palette = 0;
    if (first.size() == 4 && !ReadInteger(first[3], palette)) return false;
    const std::vector<std::string> second = Fields(lines[1]);
    if (second.size() != 4 || !ReadNumbers(second, 0, {&minX, &minY, &maxX, &maxY})) return false;
    const std::vector<std::string> third = Fields(lines[2]);
    if (third.size() != 2 || !ReadNumbers(third, 0, {&unit, &scale})) return false;
    v.ImageWidth = width;
    v.ImageHeight = height;
    v.ScaleCorrection = correction;
    v.ImageMinX = minX;
    v.ImageMinY = minY;
    v.ImageMaxX = maxX;
    v.ImageMaxY = maxY;
    v.UnitFactor = unit;
    v.PrintScale = scale;
    paletteMode = palette;
    return true;
}

bool ReadEntry(const std::string& line, int32_t defaultWidth, DisplayListEntry& e) {
    const std::vector<std::string> f = Fields(line);
    // The sixth field, the line width, may be missing; the entry then takes the width from the
    // count line.
    if (f.size() < 5 || f.size() > 6 || !ReadNumbers(f, 0, {&e.x, &e.y})) return false;
    int32_t pen = 0, style = 0, colour = 0, width = defaultWidth;
    if (!ReadInteger(f[2], pen) || !ReadInteger(f[3], style) || !ReadInteger(f[4], colour)) return false;
    if (f.size() == 6 && !ReadInteger(f[5], width)) return false;
    // Pens and styles outside the format mark a damaged file.
    if (pen < 0 || pen > 1 || style < 0 || style > 3) return false;
    e.penDown = static_cast<uint8_t>(pen);
    e.style = static_cast<uint8_t>(style);
    e.colour = colour;
    // A width outside 1 to 5 does not reject the file, unlike a wrong pen or style: 5 stays 5,
    // while 0 and 7 become 1.
    e.lineWidth = width >= 1 && width <= 5 ? width : 1;
    return true;
}

// The count line and the entry lines from index `next` on; next ends behind them.
bool ReadEntries(const std::vector<std::string>& lines, size_t& next) {
    if (next >= lines.size()) return false;
    const std::vector<std::string> countLine = Fields(lines[next++]);
    int32_t count = 0, width = 1;
    if (countLine.empty() || countLine.size() > 2 || !ReadInteger(countLine[0], count)) return false;
    if (countLine.size() == 2 && !ReadInteger(countLine[1], width)) return false;
    // Checked before any node is made. The negative test comes first because the cast would turn
    // -1 into a huge number. With 10 lines and next at 4, a count of 6 is accepted and 7 is
    // refused.
    if (count < 0 || static_cast<size_t>(count) > lines.size() - next) return false;
    ModelState& m = model();
    for (int32_t i = 0; i < count; ++i) {
        // The line is parsed into a local first, so an unreadable one leaves no unlinked node
        // behind. Entries appended before it stay in the list until ReadSlideFile discards them.
        DisplayListEntry read;
        if (!ReadEntry(lines[next++], width, read)) return false;
        DisplayListEntry* entry = NewNode<DisplayListEntry>();
        *entry = read;
        AppendDisplayListEntry(entry, m.DisplayListHead, m.DisplayListTail);
        ++m.DisplayListCount;
    }
    // Taken over only when all entries were readable, so a failed slide does not change the
    // current width.
    prefs().CurrentLineWidth = width;
    return true;
}

bool ReadFillRow(const std::string& line, FillPoint& f) {
    const std::vector<std::string> fields = Fields(line);
    return fields.size() == 5 && ReadNumbers(fields, 0, {&f.x, &f.y}) && ReadInteger(fields[2], f.faceColour) &&
           ReadInteger(fields[3], f.backgroundIndex) && ReadInteger(fields[4], f.shadeLevel);
}

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

void ReadFillRows(const std::vector<std::string>& lines, size_t next) {
    ModelState& m = model();
    for (; next < lines.size(); ++next) {
        // Blank lines are tolerated among the fill rows only; within the counted entries one makes
        // the slide unreadable.
        if (IsBlank(lines[next])) continue;
        FillPoint row;
        if (!ReadFillRow(lines[next], row)) {
            m.ErrorCode = FillRowReadError;
            return;
        }
        FillPoint* node = NewNode<FillPoint>();
        *node = row;
        Append(node, m.FillPointsHead, m.FillPointsTail);
        ++m.FillPointCount;
    }
}

// More digits could overflow the number.
constexpr size_t MostSlideDigits = 18;

// Reads four characters without checking the length, so the caller must have made sure of them.
bool StartsWithBild(const std::string& name) {
    static constexpr char prefix[] = "bild";
    for (size_t i = 0; i < 4; ++i) {
        const char c = name[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool IsSlideFileName(const std::string& name, int64_t& number) {
    // The length is tested first because StartsWithBild relies on it. More than four characters
    // also means that at least one must follow the prefix, so "BILD" alone is no slide.
    if (name.size() <= 4 || name.size() > 4 + MostSlideDigits || !StartsWithBild(name)) return false;
    int64_t value = 0;
    for (size_t i = 4; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
        // "Bild012" runs through 0, 1 and 12; leading zeros are accepted, so it has the same
        // number as "BILD12". With at most 18 digits the value stays below 10 to the 18th, which
        // fits in 64 bits.
        value = value * 10 + (name[i] - '0');
    }
    number = value;
    return true;
}

SlideWriting& slideWriting() {
    static SlideWriting instance;
    return instance;
}

int64_t HighestPictureNumber(const std::string& slideDirectory) {
    namespace fs = std::filesystem;
    int64_t highest = 0;
    std::error_code error;
    // The error code form does not throw on a folder that cannot be opened; the loop is then
    // skipped and the result is 0. An error on the way ends the loop with the highest number found
    // so far.
    fs::directory_iterator it(slideDirectory.empty() ? "." : slideDirectory, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        int64_t number = 0;
        // Compared as numbers, not as text: with BILD9 and BILD10 in the folder the result is 10,
        // and BeginSlideFile goes on with 11.
        if (IsSlideFileName(it->path().filename().string(), number) && number > highest) highest = number;
    }
    return highest;
}

void BeginSlideFile(const std::string& slideDirectory) {
    SlideWriting& s = slideWriting();
    s.SlideNumber = HighestPictureNumber(slideDirectory) + 1;
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, s.SlideNumber);
    BeginSlideFileNamed(slideDirectory + "BILD" + std::string(digits, written.ptr));
}

void BeginSlideFileNamed(const std::string& fileName) {
    SlideWriting& s = slideWriting();
    s.SlideFileName = fileName;
    // Lines left from a slide that was begun but not finished are dropped before the header goes
    // in, so the header is at the top.
    s.SlideLines.clear();
    s.SlideTextLength = 0;
    AddHeaderLines();
}

void WriteSlideLines() {
    const ModelState& m = model();
    // The count written is the count of lines that follow, whatever the counter says.
    AddSlideLine(IntToText(static_cast<int32_t>(Length(m.DisplayListHead, m.DisplayListTail))) +
                 FurtherInteger(prefs().CurrentLineWidth));
    for (const DisplayListEntry* e : Walk(m.DisplayListHead, m.DisplayListTail)) AddSlideLine(EntryLine(*e));
}

bool FinishSlideFile() {
    SlideWriting& s = slideWriting();
    bool saved = false;
    try {
        const ModelState& m = model();
        for (const FillPoint* f : Walk(m.FillPointsHead, m.FillPointsTail)) AddSlideLine(FillLine(*f));
        // The points are freed once their lines exist and before saving, so they are gone even
        // when the save fails.
        FreeFillPoints();
        saved = SaveTextFileChecked(s.SlideTextLength, s.SlideFileName, s.SlideLines);
    } catch (const std::bad_alloc&) {
        ShowDataError();
    }
    // Runs after success and after a memory failure alike, so the buffer is empty for the next
    // slide.
    s.SlideLines.clear();
    s.SlideLines.shrink_to_fit();
    s.SlideTextLength = 0;
    return saved;
}

void ReadSlideFile(const std::string& fileName, int32_t& paletteMode) {
    ModelState& m = model();
    m.ErrorCode = 0;
    paletteMode = 0;
    DiscardDisplayList();
    std::vector<std::string> lines;
    if (!ReadTextFileLines(fileName, lines) || !ReadHeader(lines, paletteMode)) {
        m.ErrorCode = SlideReadError;
        return;
    }
    size_t next = 3;
    if (!ReadEntries(lines, next)) {
        // Entries read before the damaged line are dropped, so no partial picture remains.
        DiscardDisplayList();
        m.ErrorCode = SlideReadError;
        return;
    }
    ReadFillRows(lines, next);
}

}  // namespace kiv

/*
 * Decides from an object's flags, counts and header line whether a click may take it.
 * SearchedForPicks and CornersRefused answer silently, while PassesPickFilters shows a message on
 * refusal and so belongs after a hit. The header tests ignore case.
 */
#include "picking/pick_filters.h"

#include <string>

#include "core/preferences.h"
#include "core/text_case.h"
#include "platform/message_window.h"
#include "protocol/definition_lines.h"

namespace kiv {

namespace {

constexpr int NotASolidMessage = 84;
constexpr int NotANetMessage = 15;
constexpr int NotTwoDimensionalMessage = 267;

std::string UpperHeader(const Objektdaten* object) {
    return object->firstLine ? UpperCase(object->firstLine->line) : std::string();
}

// Matches the part anywhere in the header, also inside a longer word; an object without a header
// line contains nothing.
bool HeaderContains(const Objektdaten* object, const char* part) {
    return UpperHeader(object).find(part) != std::string::npos;
}

bool IsSolid(const Objektdaten* object) { return object->convex || object->modelled; }

bool Refuse(int message) {
    ShowNumberedMessageNear(message, 0, 0);
    return false;
}

}  // namespace

bool SearchedForPicks(const Objektdaten* object) { return object->visible != 0 && !object->textData; }

// The filters are tested in turn and the first that fails returns, so a refusal shows one message
// even when several would fail.
bool PassesPickFilters(const Objektdaten* object) {
    const Preferences& p = prefs();
    if (p.PickSolidsOnly && !IsSolid(object)) return Refuse(NotASolidMessage);
    if (p.PickNetsOnly && object->faceCount != 1) return Refuse(NotANetMessage);
    if (p.Pick2DOnly &&
        (object->faceCount > 1 || HeaderContains(object, "PUNKT") || HeaderContains(object, "RASTER")))
        return Refuse(NotTwoDimensionalMessage);
    return true;
}

bool CornersRefused(const Objektdaten* object) {
    if (!prefs().PickPolygonCornersOnly) return false;
    return HeaderContains(object, "PUNKT") || HeaderContains(object, "RASTER") || object->edgeCount < 2 ||
           object->textData || IsSolid(object);
}

// Compares the whole trimmed name, unlike HeaderContains: "Punkt" matches, "Punkt1" does not.
bool IsPointObjectByName(const Objektdaten* object) {
    if (!object->firstLine) return false;
    std::string name, colour, group;
    int width = 1;
    ParseObjectLineWithGroup(object->firstLine->line, name, colour, group, width);
    return UpperCase(Trim(name)) == "PUNKT";
}

}  // namespace kiv

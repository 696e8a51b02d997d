/*
 * Gathers the lines of the file and packs indices into lines of limited length.
 * CollectVrmlFaceColours must run before AppendVrmlColourIndex, which looks colours up in its
 * list.
 */
#include "export/vrml_text.h"

#include <algorithm>

#include "core/number_format.h"

namespace kiv {

void VrmlText::AddLine(const std::string& line) { VrmlLines.push_back(line); }

void AppendVrmlIndex(VrmlText& text, std::string& indexLine, int32_t index) {
    indexLine += IntToText(index) + ",";
    // Tested after appending, so a line may pass 80 characters by one entry; the caller writes the
    // last, unfinished line.
    if (indexLine.size() > 80) {
        text.AddLine(indexLine);
        indexLine = "    ";
    }
}

void AppendVrmlColourIndex(VrmlText& text, int32_t rgb) {
    const auto& colours = text.VrmlFaceColours;
    const auto found = std::find(colours.begin(), colours.end(), IntToText(rgb));
    // With the colours 255 and 65280 collected, 65280 gives "1,". Eleven one-digit indices make 22
    // characters and fill a line.
    text.VrmlColourIndexText += IntToText(static_cast<int32_t>(found - colours.begin())) + ",";
    if (text.VrmlColourIndexText.size() > 20) {
        text.VrmlColourIndexLines.push_back("      " + text.VrmlColourIndexText);
        text.VrmlColourIndexText.clear();
    }
}

void CollectVrmlFaceColours(VrmlText& text, const std::vector<int32_t>& faceColours) {
    text.VrmlFaceColours.clear();
    for (int32_t rgb : faceColours) {
        const std::string colour = IntToText(rgb);
        if (std::find(text.VrmlFaceColours.begin(), text.VrmlFaceColours.end(), colour) ==
            text.VrmlFaceColours.end())
            text.VrmlFaceColours.push_back(colour);
    }
}

}  // namespace kiv

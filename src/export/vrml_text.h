#pragma once
// The VRML file while it is being assembled: its lines and the colour indices
// of the object being written.

#include <cstdint>
#include <string>
#include <vector>

namespace kiv {

struct VrmlText {
    std::vector<std::string> VrmlLines;
    // Decimal texts of the object's face colours in order of first appearance.
    std::vector<std::string> VrmlFaceColours;
    std::string VrmlColourIndexText;
    std::vector<std::string> VrmlColourIndexLines;

    void AddLine(const std::string& line);
};

// The index and a comma go onto the running line; a line grown past 80
// characters becomes a line of the file and the next starts with four blanks.
void AppendVrmlIndex(VrmlText& text, std::string& indexLine, int32_t index);
// The position of the colour in VrmlFaceColours; past 20 characters the colour
// index text moves into VrmlColourIndexLines behind six blanks.
void AppendVrmlColourIndex(VrmlText& text, int32_t rgb);

// The colours of the object's faces, distinct, in face order.
void CollectVrmlFaceColours(VrmlText& text, const std::vector<int32_t>& faceColours);

}  // namespace kiv

/*
 * Supplies the entries of the editor's lists and the text that a chosen entry inserts. An entry is
 * a plain string that carries its own key: ObjectListEntries puts the keyword before the first
 * blank, and ObjectTemplate cuts it out again to find the parameter line. The spelling and spacing
 * of the entries are therefore part of the logic, not only of the display. Colour and group
 * entries are read in the same spirit, by index or by their first two characters.
 */
#include "dialogs/editor_templates.h"

#include <array>

#include "core/preferences.h"

namespace kiv {

namespace {

// The keyword goes into the protocol text, while the descriptions are for display. The exception
// is RASTER, where ObjectTemplate reads the plane from the description.
struct ObjectEntry {
    const char* keyword;
    const char* english;
    const char* german;
};

// An entry without keyword separates two families.
const ObjectEntry ObjectEntries[] = {
    {"EW", "cube (1x1x1)", "Würfel (1x1x1)"},
    {"W", "cube (2x2x2, centred)", "Würfel (2x2x2, zentriert)"},
    {"QP", "square pyramid", "quadratische Pyramide"},
    {"QPZ", "square pyramid, centred", "quadratische Pyramide, zentriert"},
    {"KWZ", "cube, diagonal on the z-axis", "Würfel, Diagonale auf der z-Achse"},
    {"KWX", "cube, diagonal on the x-axis", "Würfel, Diagonale auf der x-Achse"},
    {"KWY", "cube, diagonal on the y-axis", "Würfel, Diagonale auf der y-Achse"},
    {"EK", "wedge", "Keil"},
    {"EKR", "wedge, right", "Keil, rechts"},
    {"EKL", "wedge, left", "Keil, links"},
    {"EKV", "wedge, front", "Keil, vorne"},
    {"EKH", "wedge, back", "Keil, hinten"},
    {"PRnGm", "prism (n sides, m caps)", "Prisma (n Seiten, m Deckflächen)"},
    {"PYnGm", "pyramid (n sides, m bases)", "Pyramide (n Seiten, m Grundflächen)"},
    {"", "", ""},
    {"HX", "house along x", "Haus längs x"},
    {"HY", "house along y", "Haus längs y"},
    {"WALMX", "hip roof along x", "Walmdach längs x"},
    {"WALMY", "hip roof along y", "Walmdach längs y"},
    {"STUFE", "stair step", "Stufe"},
    {"", "", ""},
    {"DZ2", "cylinder, both caps", "Drehzylinder, beide Deckflächen"},
    {"DZ1", "cylinder, one cap", "Drehzylinder, eine Deckfläche"},
    {"DZ0", "cylinder, open", "Drehzylinder, offen"},
    {"DK1", "cone with base", "Drehkegel mit Grundfläche"},
    {"DK0", "cone, open", "Drehkegel, offen"},
    {"", "", ""},
    {"KUGEL40", "sphere (r=1,40 meridians)", "Kugel (r=1,40 Meridiane)"},
    {"KUGEL", "sphere (r=1)", "Kugel (r=1)"},
    {"KUGELn", "sphere (r=1,n meridians)", "Kugel (r=1,n Meridiane)"},
    {"HKU40G1", "hemisphere, closed", "Halbkugel, geschlossen"},
    {"HKU40G0", "hemisphere, open", "Halbkugel, offen"},
    {"HKUnG1", "hemisphere (n meridians), closed", "Halbkugel (n Meridiane), geschlossen"},
    {"HKUnG0", "hemisphere (n meridians), open", "Halbkugel (n Meridiane), offen"},
    {"PARA40G1", "paraboloid, closed", "Drehparaboloid, geschlossen"},
    {"PARA40G0", "paraboloid, open", "Drehparaboloid, offen"},
    {"PARAnGm", "paraboloid (n meridians, m cap)", "Drehparaboloid (n Meridiane, m Deckfläche)"},
    {"", "", ""},
    {"QXY", "unit square in [xy]-plane", "Einheitsquadrat in [xy]-Ebene"},
    {"QYZ", "unit square in [yz]-plane", "Einheitsquadrat in [yz]-Ebene"},
    {"QXZ", "unit square in [xz]-plane", "Einheitsquadrat in [xz]-Ebene"},
    {"POLY6", "regular hexagon", "regelmäßiges Sechseck"},
    {"POLYn", "regular polygon (n sides)", "regelmäßiges n-Eck"},
    {"KXY", "circle in [xy]-plane", "Kreis in [xy]-Ebene"},
    {"KYZ", "circle in [yz]-plane", "Kreis in [yz]-Ebene"},
    {"KXZ", "circle in [xz]-plane", "Kreis in [xz]-Ebene"},
    {"PUNKT", "point", "Punkt"},
    {"EX", "unit segment on the x-axis", "Einheitsstrecke auf der x-Achse"},
    {"EY", "unit segment on the y-axis", "Einheitsstrecke auf der y-Achse"},
    {"EZ", "unit segment on the z-axis", "Einheitsstrecke auf der z-Achse"},
    {"STRECKE", "line segment", "Strecke"},
    {" ", "", ""},
    {"RASTER", "in [xy]-plane", "in [xy]-Ebene"},
    {"RASTER", "in [yz]-plane", "in [yz]-Ebene"},
    {"RASTER", "in [xz]-plane", "in [xz]-Ebene"},
    {"KA", "axes", "Achsen"},
    {"KE", "coordinate planes", "Koordinatenebenen"},
    {"TEXT", "text object", "Textobjekt"},
    {"", "", ""},
    {"TETRAEDER", "tetrahedron", "Tetraeder"},
    {"HEXAEDER", "hexahedron", "Hexaeder"},
    {"OKTAEDER", "octahedron", "Oktaeder"},
    {"DODEKAEDER", "dodecahedron", "Dodekaeder"},
    {"IKOSAEDER", "icosahedron", "Ikosaeder"},
    {"TORUS", "torus", "Torus"},
    {"", "", ""},
    {"KURVE", "curve x(t),y(t),z(t)", "Kurve x(t),y(t),z(t)"},
    {"DREHFLAECHE", "surface of revolution", "Drehfläche"},
    {"FLAECHE", "surface z=f(x,y)", "Fläche z=f(x,y)"},
    {"FLAECHEUV", "surface x(u,v),y(u,v),z(u,v)", "Fläche x(u,v),y(u,v),z(u,v)"},
    {"ZYLINDERFLAECHE", "cylindrical surface", "Zylinderfläche"},
    {"KEGELFLAECHE", "conical surface", "Kegelfläche"},
    {"SCHIEBFLAECHE", "translation surface", "Schiebfläche"},
    {"SCHRAUBFLAECHE", "helical surface", "Schraubfläche"},
    {"PROFILFLAECHE", "pipe surface, circle", "Rohrfläche, Kreis"},
    {"PROFILFLAECHE1", "pipe surface, polygon", "Rohrfläche, Vieleck"},
    {"PROFILFLAECHE2", "pipe surface, profile curve", "Rohrfläche, Profilkurve"},
    {"KONOID", "conoid", "Konoid"},
    {"TORSE", "torse", "Torse"},
    {"VBTORSE", "connecting torse", "Verbindungstorse"},
    {"", "", ""},
    {"PXY0", "parabola in [xy]-plane", "Parabel in [xy]-Ebene"},
    {"PYZ0", "parabola in [yz]-plane", "Parabel in [yz]-Ebene"},
    {"PXZ0", "parabola in [xz]-plane", "Parabel in [xz]-Ebene"},
    {"PXY1", "parabolic area in [xy]-plane", "Parabelfläche in [xy]-Ebene"},
    {"PYZ1", "parabolic area in [yz]-plane", "Parabelfläche in [yz]-Ebene"},
    {"PXZ1", "parabolic area in [xz]-plane", "Parabelfläche in [xz]-Ebene"},
    {"", "", ""},
    {"SEGMENT", "circle segment", "Kreissegment"},
    {"SEKTOR", "circle sector", "Kreissektor"},
    {"HYPERBEL", "hyperbola", "Hyperbel"},
};

// Looked up by the full keyword of the entry, so the three PROFILFLAECHE variants have a line
// each. RASTER has one line for its three entries, which differ by a rotation added later.
struct ParameterTemplate {
    const char* keyword;
    const char* line;
};

// A keyword that is absent here, such as EW, needs no parameters and gets the header alone. The
// first match counts, so a second line for the same keyword would never be used.
const ParameterTemplate ParameterTemplates[] = {
    {"STRECKE", "  DEF(0,0,0,1,1,1)"},
    {"RASTER", "  DEF(10,10,1,1)"},
    {"TEXT", "  DEF(x,y,z,0,0,0,1,12,Arial, P)"},
    {"TORUS", "  DEF(1,40,3,360,40)"},
    {"KURVE", "  DEF(0,t,2+0.1*t*t,2,10,20)"},
    {"DREHFLAECHE", "  DEF(0,t,2+0.1*t*t,2,10,40,40)"},
    {"FLAECHE", "  DEF((x*x+y*y)/10,-4,4,20,-5,5,20,1)"},
    {"FLAECHEUV", "  DEF(5*cos(v)*cos(u),5*cos(v)*sin(u),5*sin(v),0,300,30,0,60,20)"},
    {"ZYLINDERFLAECHE", "  DEF(0,t,2+t*t/4,-4,4,40,10,0,0)"},
    {"KEGELFLAECHE", "  DEF(0,t,2+t*t/4,-4,4,40,10,0,0,100)"},
    {"SCHIEBFLAECHE", "  DEF(5,t,2+t*t/4,-3,3,6,8*cos(t),8*sin(t),t*3.14159/60,0,360,40,100)"},
    {"SCHRAUBFLAECHE", "  DEF(5*cos(t),5*sin(t),0,0,360,4,12,100,24,100)"},
    {"KONOID", "  DEF(5,5*cos(t),5*sin(t),30,150,20,0,t,5,-6,6,20,0,1,0,5)"},
    {"PROFILFLAECHE", "  DEF(5*cos(t),5*sin(t),t/90*10,0,180,40,2,2,20)"},
    {"PROFILFLAECHE1", "  DEF(5*cos(t),5*sin(t),t/90*10,0,180,40,3,1,20)"},
    {"PROFILFLAECHE2", "  DEF(5*cos(t),5*sin(t),t/90*10,0,180,40,0,t,3+2*sin(t),0,360,40,20)"},
    {"VBTORSE", "  DEF(5*cos(t),5*sin(t),5+3*sin(t)*cos(t),0,360,60,3*cos(t),3*sin(t),0,360,40,5)"},
    {"TORSE", "  DEF(5*cos(t),5*sin(t),t/18,0,180,20)"},
    {"SEGMENT", "  DEF(3,1,0,1)"},
    {"HYPERBEL", "  DEF(4,3,8,0,0)"},
    {"SEKTOR", "  DEF(1,45,120,0,1)"},
};

// Serves both as the number of names taken from the preferences and as the zero-based index of the
// extra entry after them.
constexpr size_t ColourEntries = 15;

// Without a blank, find returns npos and the whole entry is the keyword. An entry that starts with
// a blank gives an empty one, which marks a separator.
std::string KeywordOf(const std::string& entry) { return entry.substr(0, entry.find(' ')); }

// The pipe surface's variants only choose the parameter line.
std::string HeaderKeyword(const std::string& keyword) {
    // This is a test for the prefix, so "PROFILFLAECHE2" is written as "PROFILFLAECHE" in the
    // header, while the parameter line is still sought under the full name.
    return keyword.rfind("PROFILFLAECHE", 0) == 0 ? std::string("PROFILFLAECHE") : keyword;
}

}  // namespace

std::vector<std::string> ObjectListEntries(int32_t language) {
    std::vector<std::string> entries;
    for (const ObjectEntry& e : ObjectEntries) {
        const std::string keyword = e.keyword;
        // Only 0 selects English; every other number gives German.
        const std::string text = language == 0 ? e.english : e.german;
        // A separator is known by its missing description, not by its keyword, since one of them
        // has a blank there. Both kinds lead to an empty template.
        if (text.empty()) {
            entries.push_back(keyword);
            continue;
        }
        // The descriptions start in one column where the keyword allows.
        const size_t gap = keyword.size() < 8 ? 9 - keyword.size() : 1;
        // "EW" gets seven blanks and "STRECKE" two, so both descriptions start after nine
        // characters. "TETRAEDER" is too long for that column and gets the one blank that
        // KeywordOf needs to find its end.
        entries.push_back(keyword + std::string(gap, ' ') + text);
    }
    return entries;
}

// Takes the entry exactly as ObjectListEntries made it, in either language, because the keyword
// and the bracketed plane names are the same in both.
std::string ObjectTemplate(const std::string& entry, const HeaderStyle& style) {
    const std::string keyword = KeywordOf(entry);
    if (keyword.empty()) return std::string();
    // For EW with colour c, width 2 and group g this is "EW c,2,g". It stays without a line break
    // unless a parameter line follows.
    std::string text = HeaderKeyword(keyword) + " " + style.colour + "," + std::to_string(style.width) + "," +
                       style.group;
    for (const ParameterTemplate& t : ParameterTemplates) {
        // Compares with the full keyword, not with the shortened one in the header; otherwise the
        // pipe variants would all get the first line.
        if (keyword != t.keyword) continue;
        text += std::string(" \n") + t.line + "\n";
        // The three RASTER entries share keyword and parameters, so only the description tells
        // them apart. [xy] needs no rotation; the other two get one. Changing the bracketed names
        // in ObjectEntries would lose these lines.
        if (keyword == "RASTER" && entry.find("[yz]") != std::string::npos) text += "  D(0,-90,0)\n";
        if (keyword == "RASTER" && entry.find("[xz]") != std::string::npos) text += "  D(90,0,0)\n";
        break;
    }
    return text;
}

std::vector<std::string> ColourListEntries(int32_t language) {
    const Preferences& p = prefs();
    // Copies by iterator without a check of the size, so the preferences must hold at least
    // fifteen colour names.
    std::vector<std::string> entries(p.ColourNames.begin(), p.ColourNames.begin() + ColourEntries);
    entries.push_back(language == 0 ? "other..." : "weitere...");
    return entries;
}

// With fifteen names at 0 to 14, index 15 is the entry that was appended after them.
bool IsOtherColourEntry(size_t index) { return index == ColourEntries; }

// Drops the mark and the blank after it without looking at them: "x walls" gives "walls". An entry
// of two characters or fewer has no name and gives an empty text.
std::string GroupOfEntry(const std::string& entry) { return entry.size() > 2 ? entry.substr(2) : std::string(); }

// The mark counts only at the very start and with its blank, so "x walls" is locked and "xwalls"
// is not.
bool IsLockedGroupEntry(const std::string& entry) { return entry.rfind("x ", 0) == 0; }

}  // namespace kiv

/*
 * Searches a text for the entries of a fixed list, one list for each language. Both public
 * functions go through SlipsIn, which lowers the text and the slips and leaves the decision to
 * HoldsWhole. The result follows the order of the list, not of the text, and names a slip once
 * however often it occurs.
 */
#include "support/text_slips.h"

#include <algorithm>
#include <cctype>

namespace kiv::test {

namespace {

// Since whole words are compared, an inflected form needs an entry of its own, as with
// "functionterm" and "functionterms". For the same reason "ist" does not strike at "list".
// Capitals and dots may stand in an entry: "F.E." is compared as "f.e." and reported as written
// here.
const std::vector<std::string> EnglishSlips = {
    "facetes", "linesegments", "linethickness", "the 1. object", "managment", "compatibel", "allready",
    "occured", "exeption", "characterisic", "characterstic", "choosed", "cutted", "indefined", "orthogal",
    "parenthises", "parametres", "procent", "rhytmus", "kombination", "konidal", "konoidal", "graficcard",
    "grafik", "mustnot", "laver", "outfaded", "e rror", "s tructure", "contin ual", "r dge", "sourceobject",
    "centerpoint", "mainprojectionline", "outputfile", "printfile", "colorprinter", "commandlines",
    "constructionplane", "crosspoints", "datafile", "decimalcharacter", "destinationplane", "directorynames",
    "drawingmodus", "edgelength", "emailaddress", "beginpoint", "startpoint", "functionterm", "functionterms",
    "groundfacet", "imagefiles", "masterpolygon", "masterpolygons", "masterpolygonset", "midpointcurve",
    "objectfiles", "objectname", "colorname", "offsetcurve", "pathcurve", "radiusfunction", "rangevariable",
    "scalefactor", "sectionplane", "sectorangle", "selfintersection", "smoothangle", "systemvariable",
    "textattributes", "textobject", "textobjects", "boringprism", "programdirectory", "holdercurve",
    "doubleedge", "boringcylinder", "centercurve", "centercurves", "linesize", "freeformsurfaces", "zentrical",
    "centrical", "projectfile", "projectfiles", "animationfiles", "frontview", "sideview", "objectcolor",
    "hiddenlines", "skycolor", "functionvalues",
    "e.q.", "protokoll", "modell", "konvex", "rekursiv", "programm", "objekt", "ist", "und", "typ", "figur",
    "activ", "relativ", "evolvente", "lotion", "intervall", "F.E.", "V.E.", "L.E.",
    "+ #13 +"};

// German words such as "und" and "typ" stand in the English list only, since a correct German text
// may hold them.
const std::vector<std::string> GermanSlips = {"managment", "compatibel", "opimal",  "anfungs",
                                                "sinvoll",   "rissanardnung", "dia-shau", "+ #13 +"};

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, so each char goes in as unsigned.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The high bit marks the bytes of a UTF-8 letter such as an umlaut, so a slip directly beside one
// is not a whole word.
bool WordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80); }

// The slip stands as whole words: no letter or digit joins it on either side.
bool HoldsWhole(const std::string& text, const std::string& slip) {
    // A rejected hit does not end the search: in "list ist" the hit at 1 fails because of the l
    // before it, the one at 5 counts.
    for (size_t at = text.find(slip); at != std::string::npos; at = text.find(slip, at + 1)) {
        // A slip that itself begins with a sign, such as "+ #13 +", is open on that side even
        // directly after a letter; the end is treated likewise.
        const bool openStart = at == 0 || !WordCharacter(text[at - 1]) || !WordCharacter(slip.front());
        const size_t end = at + slip.size();
        const bool openEnd = end == text.size() || !WordCharacter(text[end]) || !WordCharacter(slip.back());
        if (openStart && openEnd) return true;
    }
    return false;
}

std::vector<std::string> SlipsIn(const std::string& text, const std::vector<std::string>& slips) {
    const std::string lower = Lower(text);
    std::vector<std::string> found;
    for (const std::string& slip : slips)
        if (HoldsWhole(lower, Lower(slip))) found.push_back(slip);
    return found;
}

}  // namespace

std::vector<std::string> EnglishSlipsIn(const std::string& text) { return SlipsIn(text, EnglishSlips); }

std::vector<std::string> GermanSlipsIn(const std::string& text) { return SlipsIn(text, GermanSlips); }

}  // namespace kiv::test

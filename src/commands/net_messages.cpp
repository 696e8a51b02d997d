#include "commands/net_messages.h"

#include "core/status_texts.h"

namespace kiv {

namespace {

constexpr TextPair PiecesStart{"The facets do not all fit into one piece without overlapping:\nthe net is laid in ",
                               "Die Seitenflächen passen nicht überlappungsfrei in ein Stück:\ndas Netz liegt in "};
constexpr TextPair PiecesEnd{" pieces side by side.", " Teilen nebeneinander."};
constexpr TextPair FaceStart{"Facet ", "Seitenfläche "};
constexpr TextPair OverlapsFaces{" would overlap the facets ", " würde die Seitenflächen "};
constexpr TextPair OverlapsNet{" would overlap the net laid before", " würde das vorher gelegte Netz"};
constexpr TextPair OfTheNet{" of the net", " des Netzes"};
constexpr TextPair NotLaid{":\nit is not laid. Pick other corners.", " überlappen:\nsie wird nicht gelegt. Wähle andere Ecken."};
constexpr TextPair NotLaidNet{":\nit is not laid. Pick other corners.", " überlappen:\nsie wird nicht gelegt. Wähle andere Ecken."};

}  // namespace

std::string NetPiecesText(size_t pieces) {
    return CurrentText(PiecesStart) + std::to_string(pieces) + CurrentText(PiecesEnd);
}

std::string FaceOverlapText(int face, const std::vector<int>& covered) {
    std::string text = CurrentText(FaceStart) + std::to_string(face);
    if (covered.empty()) return text + CurrentText(OverlapsNet) + CurrentText(NotLaidNet);
    text += CurrentText(OverlapsFaces);
    for (size_t k = 0; k < covered.size(); ++k) text += (k ? ", " : "") + std::to_string(covered[k]);
    return text + CurrentText(OfTheNet) + CurrentText(NotLaid);
}

}  // namespace kiv

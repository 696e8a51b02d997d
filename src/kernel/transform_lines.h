#pragma once
// The texts of transformation lines: the parameters of the k-th copy, a copy's
// header, the animation variable, and the parameters typed in a user system
// written in world coordinates.

#include <string>
#include <vector>

#include "core/model_records.h"

namespace kiv {

// The parameters split at the commas outside parentheses.
std::vector<std::string> SplitParameters(const std::string& parameters);
// The lines "  code(...)" of copy k (1 = the parameters as they are): T and D
// multiply each parameter by k, DG its angle only, Z raises the factor to the
// k-th power, M repeats its line k times, SP stays. D with more than one angle
// that is not plainly 0 repeats its line k times as well.
std::vector<std::string> CopyTransformLines(const std::string& code, const std::string& parameters, int k);

// How a copy's header differs from its source's; empty colour, width 0 and
// empty group keep the source's own.
struct CopyStyle {
    std::string colour;
    int width = 0;
    std::string group;
};
std::string CopyHeader(const std::string& header, const CopyStyle& style);

// The first range variable's name, "w" (or w1, w2, ...) created when there is none.
std::string AnimationVariableName();

// x·X + y·Y + z·Z of the system's unit axes, per component, as formula texts.
std::string TranslationInUserSystem(const std::string& x, const std::string& y, const std::string& z,
                                    const BKSliste& system);
// The coordinate plane (0 [xy], 1 [yz], 2 [zx]) of the system as "a,b,c,d".
std::string MirrorPlaneInUserSystem(int plane, const BKSliste& system);

// The copy builders (transformed_copies.cpp). Each copy's lines go to the end
// of the protocol and the copy is built at once from its source's current
// geometry as the list's last object, moved by its transformation lines. The
// copies of one call stay on the made-objects list, emptied first when the
// source is the selection's first object. The display list is cleared and
// nothing is left to run again, so the caller's RegenerateScene(nullptr) only
// redraws; when a copy cannot be built the whole protocol is left to run again.
// Both return the first line written.

// Copy k (1..count) is the source with the transformation taken k times (a
// second code may follow); the style restyles the header and the copies.
Texte* AppendTransformedCopies(const Objektdaten& object, const std::string& code, const std::string& parameters,
                               int count, const CopyStyle& style, const std::string& secondCode = "",
                               const std::string& secondParameters = "");

// Each copy is made from the one before with the same transformation (none
// without a code); a colour rewrites the header, width and group stay the
// source's.
Texte* AppendChainedCopies(const Objektdaten& object, const std::string& code, const std::string& parameters,
                           int count, const std::string& colour = "", const std::string& secondCode = "",
                           const std::string& secondParameters = "");

}  // namespace kiv

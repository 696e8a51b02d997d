#pragma once
// The dialogs that change attributes rather than make objects: the segment
// length, the transparency and the edge characteristic, described as data;
// the colour mixer lives in colour_mixer.h.

#include <string>

#include "dialogs/dialog_description.h"

namespace kiv {

// "OPTl": 0 by a length, 1 up to a line, 2 up to a plane; "Chproz": the
// length is a percentage; "Seite": the length. A length below Epsilon is
// refused silently.
const DialogDescription& SegmentLengthDialog();
inline constexpr const char* SegmentLengthChoice = "OPTl";
inline constexpr const char* PercentBox = "Chproz";
inline constexpr const char* SegmentLengthEdit = "Seite";

// "Ta": a whole percentage 0 <= p < 100.
const DialogDescription& TransparencyDialog();
inline constexpr const char* TransparencyRange = "0 <= p < 100";

// "ELF": 0 single edges picked one by one, 1 the edges a drawn polyline crosses.
const DialogDescription& EdgeCharacteristicDialog();
inline constexpr const char* EdgeCharacteristicChoice = "ELF";

// The segment length dialog's own texts.
inline const Caption ChooseSegmentCaption{"wähle  Strecke", "select  segment"};
inline const Caption ChooseLineCaption{" wähle Gerade", " select line"};
inline const Caption ChoosePlaneCaption{" wähle Ebene", " select plane"};
inline const Caption SegmentPrompt{"Streckenlänge ändern: wähle STRECKE", "Alter length of LINE: select LINE"};
inline const Caption TargetPromptStart{"Strecke verlängern bis", "Alter length to"};
inline const Caption LinePrompt{" GERADE: wähle Gerade oder 1. Punkt der Geraden: ",
                                    " LINE: select line or 1.point of line"};
inline const Caption PlanePromptFirst{" EBENE:", " PLANE:"};
inline const Caption PlanePromptLast{" ,wähle KANTE oder 1.PUNKT der Ebene", " ,select LINE or 1.POINT in the plane"};

}  // namespace kiv

#pragma once
// The options window of a VRML export as data: the world box, the crease
// angle (automatic or typed), the U3D boxes and the check of OK; and what its
// entries mean for the export.

#include <cstdint>
#include <string>

#include "dialogs/dialog_description.h"
#include "export/vrml_options.h"

namespace kiv {

inline constexpr const char* WorldBox = "CHW";
inline constexpr const char* CreaseChoice = "GLF";
inline constexpr const char* CreaseAngleEdit = "TGPOS";
inline constexpr const char* U3dBox = "CHU3D";
inline constexpr const char* ContourBox = "CHKont";
inline constexpr const char* AnimationBox = "expo";
inline constexpr const char* DurationEdit = "UDpos";
inline constexpr const char* TransparentBox = "CHtransp";
inline constexpr const char* TransparencyEdit = "Eproz";
inline constexpr const char* RepeatBox = "wied";
inline constexpr const char* SingleBox = "einz";
inline constexpr const char* BackBox = "aus";
inline constexpr const char* StopStartBox = "CHstosta";
inline constexpr const char* ByTurnsBox = "CHzeitversetzt";
inline constexpr int CreaseAngleSteps = 314;  // the scroll bar's end: 3.14 radians

struct VrmlDialogChoice {
    VrmlOptions options;
    bool u3dCompatible = false;       // the written file also goes to the U3D converter
    bool allFacesWithContour = false;
};

const DialogDescription& VrmlOptionsDialog();

// The entries after OK passed its checks; the sky colour is the window's sample.
VrmlDialogChoice ReadVrmlOptions(const DialogEntries& entries, int32_t skyColour);

// The project has a range variable that some transformation line uses.
bool ProjectAnimates();

// The scroll bar's position as the angle's text: 42 gives "0.42".
std::string CreaseAngleText(int position);
// The scroll bar's position of a typed angle; -1 when the text is no angle from 0 to 3.14.
int CreaseAnglePosition(const std::string& text);

}  // namespace kiv

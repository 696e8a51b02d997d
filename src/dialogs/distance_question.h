#pragma once
// The one-number dialog asking for a distance: the value may have either sign
// but must not be (nearly) 0. The last accepted text is offered again. Its
// caption and label are set for each use.

#include <optional>
#include <string>

#include "core/vectors.h"
#include "dialogs/form_services.h"

namespace kiv {

// Evaluates the typed formula (comma rule written back into the text; a
// faulty formula is shown beside the frame). False for an empty text, a
// faulty formula or a value whose size is under Epsilon.
bool AcceptDistanceText(std::string& text, const DialogFrame& frame, Extended& value);

// The label with the insert put just before its first colon; with no insert
// the first bracketed part "(...)" is taken out. A label without a colon
// stays as it is.
std::string DistanceDialogLabel(const std::string& label, const char* insert);

// The caption and label the dialog shows next, in the current language.
void SetDistanceDialogTexts(const std::string& captionEnglish, const std::string& captionGerman,
                            const std::string& labelEnglish, const char* insert, const std::string& labelGerman);

// Asks with the texts set last; nothing when cancelled.
std::optional<Extended> AskDistanceWithSetTexts();

// Asks for a distance in the current language; nothing when cancelled.
std::optional<Extended> AskDistance();

// The text the dialog shows next ("1" at first).
std::string& LastDistanceText();

}  // namespace kiv

#pragma once
// Pieces the guide-curve dialogs share: the six curve fields, the curve group
// and the refusals they show beside the dialog.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_records.h"
#include "dialogs/dialog_description.h"

namespace kiv {

FieldSpec CurveField(const char* name, int tag, const std::string& text, Caption label);
// x(t), y(t), z(t), start, end, segments under the names and tags from first.
std::vector<FieldSpec> CurveFields(const std::array<const char*, 6>& names, int firstTag,
                                   const std::array<std::string, 6>& texts);
// A refusal with a catalogue message, or a text in both languages, 10 pixels off.
CheckFailure MessageRefusal(std::string field, int message);
CheckFailure TextRefusal(std::string field, const Caption& text);

// The info text: the lead in the language, then the catalogue messages, each
// after the first on a line of its own.
std::function<std::string(int32_t)> InfoText(Caption lead, std::vector<int> messages);

// The curve object's points as a chain.
ListEnds<const PointNode> ChainOf(const Objektdaten& object);
// The value of a text; nothing when it does not evaluate.
std::optional<Extended> ValueOf(const std::string& text);

}  // namespace kiv

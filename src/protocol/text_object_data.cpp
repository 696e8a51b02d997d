/*
 * Turns the evaluated values of a DEF line into an object's text record, and writes such a
 * parameter list from its parts.
 */
#include "protocol/text_object_data.h"

#include <algorithm>

#include "core/list.h"
#include "core/number_format.h"

namespace kiv {

namespace {

uint8_t FlagOf(Extended value) { return value != 0 ? 1 : 0; }

// Clamped before narrowing, so a large value cannot wrap: 300 gives 255, not 44. Halves go to the
// even neighbour, 12.5 to 12.
uint8_t SizeOf(Extended value) { return static_cast<uint8_t>(std::clamp<int64_t>(RoundHalfEven(value), 0, 255)); }

}  // namespace

void AttachTextObjectData(Objektdaten* object, std::span<const Extended, 12> values, const std::string& fontName,
                          const std::string& text) {
    if (!object) return;
    // The record is part of its object and freed with it.
    textobjekt* data = NewNode<textobjekt>();
    // Indexes count from 0, so values[3] is value 4; the first three are not read here.
    data->bold = FlagOf(values[3]);
    data->italic = FlagOf(values[4]);
    data->underline = FlagOf(values[5]);
    data->viewDependent = FlagOf(values[6]);
    data->size = SizeOf(values[7]);
    data->fontName = fontName;
    data->text = text;
    // The old record goes before its pointer is overwritten, since nothing else here would free
    // it.
    FreeNode(object->textData);
    object->textData = data;
}

std::string TextObjectParameterList(const std::string& x, const std::string& y, const std::string& z, uint8_t bold,
                                    uint8_t italic, uint8_t underline, uint8_t mode, uint8_t size,
                                    const std::string& fontName, const std::string& text) {
    std::string list = x + "," + y + "," + z;
    for (const uint8_t byte : {bold, italic, underline, mode, size}) list += "," + IntToText(byte);
    return list + "," + fontName + "," + text;
}

}  // namespace kiv

#pragma once
// The data that makes an object a text object: its style, size, font and text,
// taken from the evaluated values of its DEF line; and that DEF line's
// parameter list written back from them.

#include <cstdint>
#include <span>
#include <string>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// Hangs a new text record on the object (replacing one it had): values 4 to 7
// (value 1 first) set bold, italic, underline and the view-dependent mode when
// they are not 0; value 8 is the size in points, rounded and held to 0 … 255.
void AttachTextObjectData(Objektdaten* object, std::span<const Extended, 12> values, const std::string& fontName,
                          const std::string& text);

// "x,y,z,bold,italic,underline,mode,size,font name,text", the five bytes as
// decimal integers.
std::string TextObjectParameterList(const std::string& x, const std::string& y, const std::string& z, uint8_t bold,
                                    uint8_t italic, uint8_t underline, uint8_t mode, uint8_t size,
                                    const std::string& fontName, const std::string& text);

}  // namespace kiv

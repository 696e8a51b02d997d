#pragma once
// The colour texts as the user reads them: the named colours in the language
// of the interface. Lines and files keep the German names of the table.

#include <cstdint>
#include <string>

namespace kiv {

// A name of the colour table (blanks around it and its case do not matter) in
// the language (0 English, 1 German); any other text as it stands.
std::string ShownColourName(const std::string& text, int32_t language);

}  // namespace kiv

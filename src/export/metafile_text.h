#pragma once
// Text as the metafile formats store it: UTF-16 in enhanced metafiles,
// Windows-1252 bytes in Windows metafiles.

#include <string>

namespace kiv {

// A byte that does not begin a valid sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(const std::string& text);
// A character that Windows-1252 cannot hold becomes "?".
std::string Utf8ToAnsi(const std::string& text);

}  // namespace kiv

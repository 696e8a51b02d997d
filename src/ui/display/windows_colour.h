#pragma once
// Colours are kept as Windows colour values (red in the low byte) and turned
// into QColor only where Qt draws them.

#include <QColor>
#include <cstdint>

namespace kiv {

inline QColor ColourFromWindowsValue(int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

}  // namespace kiv

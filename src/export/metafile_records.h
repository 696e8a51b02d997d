#pragma once
// The record encoders beneath MetafileWriter, one per format, and the
// little-endian byte helpers they share.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "export/metafile_writer.h"

namespace kiv {

class MetafileRecords {
public:
    virtual ~MetafileRecords() = default;
    // Slots count from 0; each format numbers its object table its own way.
    virtual void createPen(int slot, uint32_t style, int32_t width, int32_t colour) = 0;
    virtual void createFont(int slot, const MetafileFont& font) = 0;
    virtual void selectObject(int slot) = 0;
    virtual void deleteObject(int slot) = 0;
    virtual void setMix(uint32_t mix) = 0;
    virtual void moveTo(int32_t x, int32_t y) = 0;
    virtual void lineTo(int32_t x, int32_t y) = 0;
    virtual void setTextColour(int32_t colour) = 0;
    virtual void textOut(int32_t x, int32_t y, const std::string& text) = 0;
    // Header, records and end record; slotCount is the size of the object table used.
    virtual std::string finish(int slotCount) = 0;
};

std::unique_ptr<MetafileRecords> MakeEnhancedMetafileRecords(int32_t width, int32_t height,
                                                             const std::string& creator);
std::unique_ptr<MetafileRecords> MakeWindowsMetafileRecords(int32_t width, int32_t height);

inline void PutU8(std::string& bytes, uint8_t v) { bytes.push_back(static_cast<char>(v)); }
inline void PutU16(std::string& bytes, uint16_t v) {
    PutU8(bytes, static_cast<uint8_t>(v & 0xFF));
    PutU8(bytes, static_cast<uint8_t>(v >> 8));
}
inline void PutU32(std::string& bytes, uint32_t v) {
    PutU16(bytes, static_cast<uint16_t>(v & 0xFFFF));
    PutU16(bytes, static_cast<uint16_t>(v >> 16));
}
inline void PutI16(std::string& bytes, int16_t v) { PutU16(bytes, static_cast<uint16_t>(v)); }
inline void PutI32(std::string& bytes, int32_t v) { PutU32(bytes, static_cast<uint32_t>(v)); }
inline void PutF32(std::string& bytes, float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    PutU32(bytes, bits);
}
inline void PadTo4(std::string& bytes) {
    while (bytes.size() % 4 != 0) PutU8(bytes, 0);
}
// A colour value as both formats store it: red in the low byte, the top byte 0.
inline uint32_t ColourRef(int32_t colour) { return static_cast<uint32_t>(colour) & 0x00FFFFFFu; }

}  // namespace kiv

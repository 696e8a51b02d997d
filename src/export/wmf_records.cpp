/*
 * Builds a placeable Windows metafile in memory. The constructor writes the mapping and text
 * settings, each drawing call appends one record to body_, and finish puts the two headers in
 * front. The headers come last because they need the total size and the largest record, which
 * record() keeps up to date. Sizes are counted in 16-bit words, so the parameters of each record
 * must have an even number of bytes.
 */
#include <algorithm>
#include <string>

#include "export/metafile_records.h"
#include "export/metafile_text.h"

namespace kiv {

namespace {

enum WmfFunction : uint16_t {
    MetaEof = 0x0000,
    MetaSetBkMode = 0x0102,
    MetaSetMapMode = 0x0103,
    MetaSetRop2 = 0x0104,
    MetaSetTextAlign = 0x012E,
    MetaSelectObject = 0x012D,
    MetaDeleteObject = 0x01F0,
    MetaSetTextColor = 0x0209,
    MetaSetWindowOrg = 0x020B,
    MetaSetWindowExt = 0x020C,
    MetaLineTo = 0x0213,
    MetaMoveTo = 0x0214,
    MetaCreatePenIndirect = 0x02FA,
    MetaCreateFontIndirect = 0x02FB,
    MetaTextOut = 0x0521,
};

constexpr uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr uint16_t HundredthsOfMmPerInch = 2540;
constexpr uint16_t MapModeAnisotropic = 8;
constexpr uint16_t Transparent = 1;
constexpr uint16_t TextTopLeft = 0;
constexpr size_t FaceNameBytes = 32;
constexpr uint32_t EofWords = 3;

// Metafile coordinates have 16 bits. Values outside are held at the limit, 40000 becoming 32767,
// because a plain cast would wrap to the other side.
int16_t Coordinate(int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX)); }

// Windows metafiles have no y-up mapping that every reader follows: y is
// turned round here, and the window runs from the top-left corner down.
class WindowsMetafileRecords : public MetafileRecords {
public:
    WindowsMetafileRecords(int32_t width, int32_t height)
        : width_(Coordinate(width)), height_(Coordinate(height)) {
        record(MetaSetMapMode, {MapModeAnisotropic});
        record(MetaSetWindowOrg, {0, 0});
        // The parameters of these records are stored last one first, so y comes before x here and
        // in moveTo, lineTo and textOut.
        record(MetaSetWindowExt, {height_, width_});
        record(MetaSetBkMode, {Transparent});
        record(MetaSetTextAlign, {TextTopLeft});
    }

    void createPen(int slot, uint32_t style, int32_t width, int32_t colour) override {
        (void)slot;  // a new object takes the lowest free slot, as the writer's do
        std::string p;
        PutU16(p, static_cast<uint16_t>(style));
        PutI16(p, Coordinate(width));
        // The pen's width is stored as a point, whose y is not used.
        PutI16(p, 0);
        PutU32(p, ColourRef(colour));
        record(MetaCreatePenIndirect, p);
    }

    void createFont(int slot, const MetafileFont& font) override {
        (void)slot;
        std::string p;
        PutI16(p, Coordinate(font.height));
        PutI16(p, 0);  // width, escapement, orientation
        PutI16(p, 0);
        PutI16(p, 0);
        PutI16(p, font.bold ? 700 : 400);
        PutU8(p, font.italic ? 1 : 0);
        PutU8(p, font.underline ? 1 : 0);
        PutU8(p, 0);  // strike out
        PutU8(p, 1);  // default character set
        PutU32(p, 0);  // precisions, quality, pitch and family
        std::string face = Utf8ToAnsi(font.name);
        // The name field has a fixed 32 bytes: a longer name is cut to 31 and a shorter one filled
        // with zeros, so that a closing zero is there in both cases.
        face.resize(FaceNameBytes - 1, '\0');
        face.push_back('\0');
        p += face;
        record(MetaCreateFontIndirect, p);
    }

    // The file refers to objects by slot number alone, so the caller must create them in the order
    // in which the lowest free slots are given out.
    void selectObject(int slot) override { record(MetaSelectObject, {static_cast<int16_t>(slot)}); }
    void deleteObject(int slot) override { record(MetaDeleteObject, {static_cast<int16_t>(slot)}); }
    void setMix(uint32_t mix) override { record(MetaSetRop2, {static_cast<int16_t>(mix), 0}); }
    void moveTo(int32_t x, int32_t y) override { record(MetaMoveTo, {flipped(y), Coordinate(x)}); }
    void lineTo(int32_t x, int32_t y) override { record(MetaLineTo, {flipped(y), Coordinate(x)}); }

    void setTextColour(int32_t colour) override {
        std::string p;
        PutU32(p, ColourRef(colour));
        record(MetaSetTextColor, p);
    }

    void textOut(int32_t x, int32_t y, const std::string& text) override {
        std::string ansi = Utf8ToAnsi(text);
        if (ansi.empty()) return;
        ansi.resize(std::min<size_t>(ansi.size(), INT16_MAX - 1));
        std::string p;
        PutU16(p, static_cast<uint16_t>(ansi.size()));
        p += ansi;
        // The pad byte keeps the record in whole words and is not part of the count: "abc" has
        // count 3, takes 2 + 3 + 1 bytes, and with y and x makes a record of 8 words.
        if (p.size() % 2 != 0) PutU8(p, 0);
        PutI16(p, flipped(y));
        PutI16(p, Coordinate(x));
        record(MetaTextOut, p);
    }

    // To be called once, after all drawing: it appends the end record to body_, and a second call
    // would append another. The headers are made after that, so their sizes include it.
    std::string finish(int slotCount) override {
        std::string eof;
        PutU32(eof, EofWords);
        PutU16(eof, MetaEof);
        body_ += eof;
        largest_ = std::max(largest_, EofWords);
        return placeableHeader() + metaHeader(slotCount) + body_;
    }

private:
    // With height 100, y = 30 becomes 70. The subtraction is done in 64 bits so that an extreme y
    // cannot overflow before it is clamped.
    int16_t flipped(int32_t y) const { return Coordinate(int64_t{height_} - y); }

    void record(uint16_t function, const std::string& parameters) {
        // The 3 stands for the size field of two words and the function number of one; two 16-bit
        // values thus make 5 words.
        const auto words = static_cast<uint32_t>(3 + parameters.size() / 2);
        PutU32(body_, words);
        PutU16(body_, function);
        body_ += parameters;
        largest_ = std::max(largest_, words);
    }
    void record(uint16_t function, std::initializer_list<int16_t> values) {
        std::string p;
        for (const int16_t v : values) PutI16(p, v);
        record(function, p);
    }

    std::string placeableHeader() const {
        std::string h;
        PutU32(h, PlaceableKey);
        PutU16(h, 0);  // no handle
        for (const int16_t v : {int16_t{0}, int16_t{0}, width_, height_}) PutI16(h, v);
        // With 2540 units to the inch one unit is 0.01 mm, so a width of 5000 shows as 5 cm.
        PutU16(h, HundredthsOfMmPerInch);
        PutU32(h, 0);
        // The XOR of the ten words before it, low byte first, so the checksum must be worked out
        // after all the other fields are in place.
        uint16_t checksum = 0;
        for (size_t i = 0; i < h.size(); i += 2)
            checksum ^= static_cast<uint16_t>(static_cast<unsigned char>(h[i]) |
                                              (static_cast<unsigned char>(h[i + 1]) << 8));
        PutU16(h, checksum);
        return h;
    }

    std::string metaHeader(int slotCount) const {
        constexpr uint16_t HeaderWords = 9;
        std::string h;
        PutU16(h, 1);  // in memory
        PutU16(h, HeaderWords);
        PutU16(h, 0x0300);
        // Counts this header and the records, but not the placeable header in front.
        PutU32(h, static_cast<uint32_t>(HeaderWords + body_.size() / 2));
        PutU16(h, static_cast<uint16_t>(slotCount));
        PutU32(h, largest_);
        PutU16(h, 0);
        return h;
    }

    int16_t width_, height_;
    std::string body_;
    uint32_t largest_ = 0;
};

}  // namespace

std::unique_ptr<MetafileRecords> MakeWindowsMetafileRecords(int32_t width, int32_t height) {
    return std::make_unique<WindowsMetafileRecords>(width, height);
}

}  // namespace kiv

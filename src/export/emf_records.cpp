/*
 * Turns drawing calls into the bytes of an enhanced metafile, in hundredths of a millimetre with y
 * running up from the lower edge. The constructor writes the records that set up coordinates and
 * text state, and the drawing calls append theirs to body_; record() handles padding, the size
 * field and the record count for them all. The header states the total size and count, so finish()
 * builds it last and puts it in front. Call finish() once, after the last drawing call, because it
 * adds the end record to body_.
 */
#include <algorithm>
#include <string>

#include "export/metafile_records.h"
#include "export/metafile_text.h"

namespace kiv {

namespace {

enum EmfRecordType : uint32_t {
    EmrHeader = 1,
    EmrEof = 14,
    EmrSetWindowOrgEx = 10,
    EmrSetMapMode = 17,
    EmrSetBkMode = 18,
    EmrSetRop2 = 20,
    EmrSetTextAlign = 22,
    EmrSetTextColor = 24,
    EmrMoveToEx = 27,
    EmrSelectObject = 37,
    EmrCreatePen = 38,
    EmrDeleteObject = 40,
    EmrLineTo = 54,
    EmrExtCreateFontIndirectW = 82,
    EmrExtTextOutW = 84,
};

constexpr uint32_t MapModeHiMetric = 3;
constexpr uint32_t Transparent = 1;
constexpr uint32_t TextTopLeft = 0;
constexpr uint32_t GraphicsModeCompatible = 1;
constexpr uint32_t EmfSignature = 0x464D4520;  // " EMF"
constexpr uint32_t EmfVersion = 0x00010000;
constexpr uint32_t HeaderSizeWithExtensions = 108;
constexpr size_t FaceNameChars = 32;
constexpr size_t LogFontPanoseSize = 320;
// The 8 bytes of type and size plus the 68 that textOut writes before the string. It is also the
// string's offset, so a change to those fields must change this number.
constexpr uint32_t TextRecordFixedSize = 76;

// The reference device the picture is laid out for: 96 pixels per inch.
constexpr int32_t DeviceWidthPixels = 1920, DeviceHeightPixels = 1440;
constexpr int32_t DeviceWidthMm = 508, DeviceHeightMm = 381;

// The product is formed in 64 bits because a width above about 11 metres times 1920 would overflow
// 32. The division drops the fraction: 21000 hundredths (210 mm) * 1920 / 50800 gives 793 pixels.
int32_t HundredthsToPixels(int32_t hundredths, int32_t pixels, int32_t millimetres) {
    return static_cast<int32_t>(static_cast<int64_t>(hundredths) * pixels / (int64_t{millimetres} * 100));
}

void PutUtf16(std::string& bytes, const std::u16string& text) {
    for (const char16_t c : text) PutU16(bytes, static_cast<uint16_t>(c));
}

class EnhancedMetafileRecords : public MetafileRecords {
public:
    EnhancedMetafileRecords(int32_t width, int32_t height, const std::string& creator)
        : width_(width), height_(height) {
        description_ = Utf8ToUtf16(creator);
        description_.push_back(u'\0');  // the picture's own name is empty
        description_.push_back(u'\0');
        // y runs up from the lower edge: logical (0, height) is the top-left corner.
        record(EmrSetMapMode, {MapModeHiMetric});
        std::string origin;
        PutI32(origin, 0);
        PutI32(origin, height);
        record(EmrSetWindowOrgEx, origin);
        record(EmrSetBkMode, {Transparent});
        record(EmrSetTextAlign, {TextTopLeft});
    }

    void createPen(int slot, uint32_t style, int32_t width, int32_t colour) override {
        std::string p;
        PutU32(p, handle(slot));
        PutU32(p, style);
        PutI32(p, width);
        // The format stores a pen width as a point, of which only x counts.
        PutI32(p, 0);
        PutU32(p, ColourRef(colour));
        record(EmrCreatePen, p);
    }

    void createFont(int slot, const MetafileFont& font) override {
        std::string p;
        PutU32(p, handle(slot));
        PutI32(p, font.height);
        PutI32(p, 0);  // width, escapement, orientation
        PutI32(p, 0);
        PutI32(p, 0);
        PutI32(p, font.bold ? 700 : 400);
        PutU8(p, font.italic ? 1 : 0);
        PutU8(p, font.underline ? 1 : 0);
        PutU8(p, 0);  // strike out
        PutU8(p, 1);  // default character set
        PutU32(p, 0);  // precisions, quality, pitch and family
        std::u16string face = Utf8ToUtf16(font.name);
        // Cuts a long name and fills a short one with zeros, so the field is 32 units with a
        // terminator at any length.
        face.resize(FaceNameChars - 1);
        face.push_back(u'\0');
        PutUtf16(p, face);
        // So far 4 bytes of handle and 92 of font data are written; the record has a fixed length,
        // so zeros fill the other 228.
        p.resize(4 + LogFontPanoseSize, '\0');  // the full name, style and panose stay empty
        record(EmrExtCreateFontIndirectW, p);
    }

    void selectObject(int slot) override { record(EmrSelectObject, {handle(slot)}); }
    void deleteObject(int slot) override { record(EmrDeleteObject, {handle(slot)}); }
    void setMix(uint32_t mix) override { record(EmrSetRop2, {mix}); }
    void moveTo(int32_t x, int32_t y) override { point(EmrMoveToEx, x, y); }
    void lineTo(int32_t x, int32_t y) override { point(EmrLineTo, x, y); }
    void setTextColour(int32_t colour) override { record(EmrSetTextColor, {ColourRef(colour)}); }

    void textOut(int32_t x, int32_t y, const std::string& text) override {
        const std::u16string wide = Utf8ToUtf16(text);
        if (wide.empty()) return;
        // Hundredths of a millimetre per reference pixel, 50800 / 1920 = 26.458. It serves both
        // axes because 38100 / 1440 gives the same.
        const float scale = static_cast<float>(DeviceWidthMm) * 100.0f / static_cast<float>(DeviceWidthPixels);
        std::string p;
        for (const int32_t v : {0, 0, -1, -1}) PutI32(p, v);  // bounds not given
        PutU32(p, GraphicsModeCompatible);
        PutF32(p, scale);
        PutF32(p, scale);
        PutI32(p, x);
        PutI32(p, y);
        // UTF-16 units, not bytes: a character outside the basic plane counts as two.
        PutU32(p, static_cast<uint32_t>(wide.size()));
        PutU32(p, TextRecordFixedSize);  // the string follows the fixed part
        PutU32(p, 0);                    // no options
        for (const int32_t v : {0, 0, -1, -1}) PutI32(p, v);  // no clipping rectangle
        PutU32(p, 0);                    // no spacing array: the font's own advances
        PutUtf16(p, wide);
        record(EmrExtTextOutW, p);
    }

    std::string finish(int slotCount) override {
        std::string eof;
        PutU32(eof, 0);   // no palette entries
        PutU32(eof, 16);  // their offset
        // 8 bytes of type and size plus these three fields. The size stands again at the very end
        // so that the record can be found from the end of the file.
        PutU32(eof, 20);  // this record's size
        record(EmrEof, eof);
        // Only now are body_ and records_ final, the end record included.
        std::string header = headerRecord(slotCount);
        return header + body_;
    }

private:
    // Slot 0 becomes handle 1, which is why the header counts one handle more than there are
    // slots.
    static uint32_t handle(int slot) { return static_cast<uint32_t>(slot) + 1; }  // 0 is the metafile itself

    // The stored size covers type, size and padding. Three letters of text make 68 + 6 = 74
    // parameter bytes, padded to 76, so the size is 84.
    void record(uint32_t type, const std::string& parameters) {
        std::string p = parameters;
        PadTo4(p);
        PutU32(body_, type);
        PutU32(body_, static_cast<uint32_t>(8 + p.size()));
        body_ += p;
        ++records_;
    }
    void record(uint32_t type, std::initializer_list<uint32_t> values) {
        std::string p;
        for (const uint32_t v : values) PutU32(p, v);
        record(type, p);
    }
    void point(uint32_t type, int32_t x, int32_t y) {
        std::string p;
        PutI32(p, x);
        PutI32(p, y);
        record(type, p);
    }

    std::string headerRecord(int slotCount) const {
        std::string description;
        PutUtf16(description, description_);
        PadTo4(description);
        const uint32_t size = HeaderSizeWithExtensions + static_cast<uint32_t>(description.size());
        std::string h;
        PutU32(h, EmrHeader);
        PutU32(h, size);
        // The bounds include their last pixel, hence the - 1: a width of 793 pixels gives right =
        // 792. The max keeps a picture smaller than one pixel from ending at -1.
        const int32_t right = std::max(0, HundredthsToPixels(width_, DeviceWidthPixels, DeviceWidthMm) - 1);
        const int32_t bottom = std::max(0, HundredthsToPixels(height_, DeviceHeightPixels, DeviceHeightMm) - 1);
        for (const int32_t v : {0, 0, right, bottom}) PutI32(h, v);
        for (const int32_t v : {0, 0, width_, height_}) PutI32(h, v);
        PutU32(h, EmfSignature);
        PutU32(h, EmfVersion);
        PutU32(h, static_cast<uint32_t>(size + body_.size()));
        // The header does not pass through record(), so it is added here.
        PutU32(h, records_ + 1);
        PutU16(h, static_cast<uint16_t>(slotCount + 1));
        PutU16(h, 0);
        // Counted in units with both terminators but without the padding: a creator of 3 letters
        // gives 5, though 12 bytes follow the fixed header.
        PutU32(h, static_cast<uint32_t>(description_.size()));
        PutU32(h, HeaderSizeWithExtensions);
        PutU32(h, 0);  // palette entries
        PutI32(h, DeviceWidthPixels);
        PutI32(h, DeviceHeightPixels);
        PutI32(h, DeviceWidthMm);
        PutI32(h, DeviceHeightMm);
        PutU32(h, 0);  // no pixel format, no OpenGL
        PutU32(h, 0);
        PutU32(h, 0);
        PutI32(h, DeviceWidthMm * 1000);
        PutI32(h, DeviceHeightMm * 1000);
        return h + description;
    }

    int32_t width_, height_;
    std::u16string description_;
    std::string body_;
    uint32_t records_ = 0;
};

}  // namespace

std::unique_ptr<MetafileRecords> MakeEnhancedMetafileRecords(int32_t width, int32_t height,
                                                             const std::string& creator) {
    return std::make_unique<EnhancedMetafileRecords>(width, height, creator);
}

}  // namespace kiv

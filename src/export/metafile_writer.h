#pragma once
// Enhanced (EMF) and Windows (WMF) metafiles of a line drawing: pens with a
// colour, a width and a dash style, moves and lines, fonts and text. Points
// are given in hundredths of a millimetre with y running up from the lower
// edge of the picture, as the drawing's metafile points are.

#include <cstdint>
#include <memory>
#include <string>

namespace kiv {

enum class MetafileKind { Enhanced, Windows };

// Pen styles and mix modes as the metafile formats number them.
enum MetafilePenStyle : uint32_t { PenSolid = 0, PenDash = 1, PenDot = 2, PenDashDot = 3 };
enum MetafileMix : uint32_t { MixMaskPen = 9, MixCopyPen = 13 };

struct MetafileFont {
    std::string name;
    int32_t height = 0;  // negative: the character height, not the cell height
    bool bold = false, italic = false, underline = false;
};

class MetafileRecords;

class MetafileWriter {
public:
    // The picture's size in hundredths of a millimetre; the creator is named in
    // the header of an enhanced metafile.
    MetafileWriter(MetafileKind kind, int32_t width, int32_t height, const std::string& creator);
    ~MetafileWriter();
    MetafileWriter(const MetafileWriter&) = delete;
    MetafileWriter& operator=(const MetafileWriter&) = delete;

    // A pen, font or colour equal to the one in use writes nothing.
    void setPen(uint32_t style, int32_t width, int32_t colour);
    void setMix(uint32_t mix);
    void moveTo(int32_t x, int32_t y);
    void lineTo(int32_t x, int32_t y);
    void setFont(const MetafileFont& font);
    void setTextColour(int32_t colour);
    // The text (UTF-8) with its top-left corner at the point.
    void textOut(int32_t x, int32_t y, const std::string& text);

    // The whole file; the writer takes no further records.
    std::string finish();

private:
    struct Pen {
        uint32_t style;
        int32_t width;
        int32_t colour;
        bool operator==(const Pen&) const = default;
    };
    int takeSlot();
    void replaceObject(int& current, int slot);

    std::unique_ptr<MetafileRecords> records_;
    std::string slots_;  // one character per object slot: 1 taken, 0 free
    int pen_ = -1, font_ = -1;
    Pen currentPen_{};
    MetafileFont currentFont_;
    int64_t textColour_ = -1;
    int64_t mix_ = -1;
    bool finished_ = false;
};

}  // namespace kiv

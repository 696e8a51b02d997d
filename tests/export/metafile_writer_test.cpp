// The record structure of the enhanced and the Windows metafile: headers and
// their counts, the y-up mapping, pens and fonts in their object slots, the
// records that repeat nothing, and text in each format's encoding.

#include "export/metafile_writer.h"

#include <gtest/gtest.h>

#include "metafile_reader.h"

namespace kiv {
namespace {

using test::I16;
using test::I32;
using test::OfType;
using test::Record;
using test::U16;
using test::U32;

// Builds one small picture through MetafileWriter in each format and checks the bytes at their
// offsets in the records. SmallPicture makes its calls in a fixed order, and the expected counts,
// handles and slots follow from it, so a call changed there shifts numbers in the tests of both
// formats. ReadEmf and ReadWmf check the framing first and hand over the records. The fields of an
// EMF record start at byte 8, those of a WMF record at byte 6.
enum : uint32_t {
    EmrHeader = 1, EmrEof = 14, EmrSetWindowOrgEx = 10, EmrSetMapMode = 17, EmrSetRop2 = 20, EmrMoveToEx = 27,
    EmrSelectObject = 37, EmrCreatePen = 38, EmrDeleteObject = 40, EmrLineTo = 54, EmrExtCreateFontIndirectW = 82,
    EmrExtTextOutW = 84, EmrSetTextColor = 24
};
enum : uint32_t {
    MetaSetMapMode = 0x0103, MetaSetWindowExt = 0x020C, MetaMoveTo = 0x0214, MetaLineTo = 0x0213,
    MetaCreatePenIndirect = 0x02FA, MetaSelectObject = 0x012D, MetaDeleteObject = 0x01F0,
    MetaCreateFontIndirect = 0x02FB, MetaTextOut = 0x0521
};

// A line, the same pen again, a dotted pen, a text.
std::string SmallPicture(MetafileKind kind) {
    MetafileWriter writer(kind, 19000, 9500, "created by KIV");
    writer.setMix(MixCopyPen);
    writer.setPen(PenSolid, 35, 0x0000B7);
    writer.moveTo(100, 200);
    writer.lineTo(18900, 9400);
    writer.setPen(PenSolid, 35, 0x0000B7);
    writer.lineTo(300, 9400);
    writer.setMix(MixMaskPen);
    writer.setPen(PenDot, 1, 0x00FF00);
    writer.lineTo(100, 200);
    // The three flags are bold, italic and underlined, which the font record shows as weight 700,
    // italic 0 and underline 1.
    writer.setFont({"Arial", -353, true, false, true});
    writer.setTextColour(0xB70000);
    writer.textOut(5000, 6000, "Größe €");
    writer.moveTo(0, 0);
    return writer.finish();
}

// Puts together little-endian pairs of bytes. chars counts UTF-16 units, not bytes, and a range
// running past the record throws, because U16 reads with at().
std::u16string Utf16At(const std::string& bytes, size_t at, size_t chars) {
    std::u16string text;
    for (size_t i = 0; i < chars; ++i) text.push_back(static_cast<char16_t>(U16(bytes, at + 2 * i)));
    return text;
}

TEST(EnhancedMetafile, HeaderFramesThePictureAndCountsItsRecords) {
    const std::string file = SmallPicture(MetafileKind::Enhanced);
    const std::vector<Record> records = test::ReadEmf(file);
    const std::string& h = records.front().bytes;
    EXPECT_EQ(U32(h, 40), 0x464D4520u);  // " EMF"
    EXPECT_EQ(U32(h, 44), 0x10000u);
    for (const auto& [at, value] : {std::pair{24, 0}, {28, 0}, {32, 19000}, {36, 9500}}) EXPECT_EQ(I32(h, at), value);
    // Bounds in pixels of the 96 pixels-per-inch reference device: 190 mm are 718 pixels.
    EXPECT_EQ(I32(h, 16), 717);
    // The bounds include their last pixel: 95 mm are 95 / 25.4 * 96 = 359 pixels, numbered 0 to
    // 358.
    EXPECT_EQ(I32(h, 20), 358);
    EXPECT_EQ(U16(h, 56), 3u);  // the metafile itself and two object slots
    EXPECT_EQ(U32(h, 64), 108u);
    const uint32_t chars = U32(h, 60);
    // The description's 14 characters are followed by two zeros, which makes 16. The length is
    // given because a plain literal would end at the first zero.
    EXPECT_EQ(Utf16At(h, 108, chars), std::u16string(u"created by KIV\0\0", 16));
    EXPECT_GE(h.size(), 108 + 2 * chars);
    // The end record is 20 bytes long and repeats that size in its last field, so a reader can
    // find its start from the end of the file.
    EXPECT_EQ(I32(records.back().bytes, 16), 20);  // nSizeLast
}

TEST(EnhancedMetafile, YRunsUpFromTheLowerEdge) {
    const std::vector<Record> records = test::ReadEmf(SmallPicture(MetafileKind::Enhanced));
    ASSERT_EQ(OfType(records, EmrSetMapMode).size(), 1u);
    EXPECT_EQ(U32(OfType(records, EmrSetMapMode)[0]->bytes, 8), 3u);  // hundredths of a millimetre, y up
    const auto origin = OfType(records, EmrSetWindowOrgEx);
    ASSERT_EQ(origin.size(), 1u);
    EXPECT_EQ(I32(origin[0]->bytes, 8), 0);
    // With the origin at the full height, y = 9500 lies on the upper edge and y = 0 on the lower
    // one. That is why the coordinates below appear just as they were passed to the writer.
    EXPECT_EQ(I32(origin[0]->bytes, 12), 9500);
    const auto lines = OfType(records, EmrLineTo);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(I32(lines[0]->bytes, 8), 18900);
    EXPECT_EQ(I32(lines[0]->bytes, 12), 9400);
    // One for each moveTo; lineTo continues from the current position and adds no move of its own.
    EXPECT_EQ(OfType(records, EmrMoveToEx).size(), 2u);
}

TEST(EnhancedMetafile, PensAreCreatedOnlyWhenTheyChangeAndTheOldOneIsDeleted) {
    const std::vector<Record> records = test::ReadEmf(SmallPicture(MetafileKind::Enhanced));
    const auto pens = OfType(records, EmrCreatePen);
    // setPen was called three times, but the second call repeated the first and left no record.
    ASSERT_EQ(pens.size(), 2u);
    EXPECT_EQ(U32(pens[0]->bytes, 8), 1u);  // handle
    EXPECT_EQ(U32(pens[0]->bytes, 12), PenSolid);
    EXPECT_EQ(I32(pens[0]->bytes, 16), 35);
    EXPECT_EQ(U32(pens[0]->bytes, 24), 0x0000B7u);
    // The first pen is still selected while this one is created, so its handle 1 is not yet free.
    EXPECT_EQ(U32(pens[1]->bytes, 8), 2u);
    EXPECT_EQ(U32(pens[1]->bytes, 12), PenDot);
    const auto selects = OfType(records, EmrSelectObject);
    const auto deletes = OfType(records, EmrDeleteObject);
    ASSERT_EQ(selects.size(), 3u);  // two pens and the font
    // Only the replaced pen is deleted; finish writes no delete records for the second pen and the
    // font.
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(U32(deletes[0]->bytes, 8), 1u);
    // The new pen is selected before the old one goes.
    EXPECT_LT(selects[1], deletes[0]);
    EXPECT_EQ(U32(OfType(records, EmrSetRop2)[1]->bytes, 8), MixMaskPen);
}

TEST(EnhancedMetafile, TextIsUtf16WithItsFont) {
    const std::vector<Record> records = test::ReadEmf(SmallPicture(MetafileKind::Enhanced));
    const auto fonts = OfType(records, EmrExtCreateFontIndirectW);
    ASSERT_EQ(fonts.size(), 1u);
    const std::string& f = fonts[0]->bytes;
    // Type, size and handle take 12 bytes and the font description 320.
    EXPECT_EQ(f.size(), 332u);
    EXPECT_EQ(U32(f, 8), 1u);  // the slot the first pen left
    EXPECT_EQ(I32(f, 12), -353);
    EXPECT_EQ(I32(f, 28), 700);
    EXPECT_EQ(f[32], 0);
    EXPECT_EQ(f[33], 1);
    EXPECT_EQ(Utf16At(f, 40, 6), std::u16string(u"Arial\0", 6));
    EXPECT_EQ(U32(OfType(records, EmrSetTextColor)[0]->bytes, 8), 0xB70000u);
    const auto texts = OfType(records, EmrExtTextOutW);
    ASSERT_EQ(texts.size(), 1u);
    const std::string& t = texts[0]->bytes;
    EXPECT_EQ(I32(t, 36), 5000);
    EXPECT_EQ(I32(t, 40), 6000);
    // The count is in UTF-16 units: "Größe €" has 7 of them, although it takes 11 bytes in UTF-8.
    EXPECT_EQ(U32(t, 44), 7u);
    // The text is found through the offset stored at byte 48, which counts from the start of the
    // record.
    EXPECT_EQ(Utf16At(t, U32(t, 48), 7), u"Größe €");
    EXPECT_EQ(U32(t, 72), 0u);  // no spacing array
}

TEST(WindowsMetafile, PlaceableHeaderAndRecordsInWords) {
    const std::string file = SmallPicture(MetafileKind::Windows);
    const std::vector<Record> records = test::ReadWmf(file);
    for (const auto& [at, value] : {std::pair{6, 0}, {8, 0}, {10, 19000}, {12, 9500}}) EXPECT_EQ(I16(file, at), value);
    EXPECT_EQ(U16(file, 14), 2540u);  // hundredths of a millimetre per inch
    EXPECT_EQ(U16(file, test::PlaceableSize + 10), 2u);  // object slots: two pens at once, the font in a freed one
    EXPECT_EQ(U16(OfType(records, MetaSetMapMode)[0]->bytes, 6), 8u);
    const std::string& extent = OfType(records, MetaSetWindowExt)[0]->bytes;
    // WMF stores the parameters of a call in reverse, so y comes before x here and in the move and
    // text records.
    EXPECT_EQ(I16(extent, 6), 9500);
    EXPECT_EQ(I16(extent, 8), 19000);
}

TEST(WindowsMetafile, YIsTurnedRoundAndSlotsAreReused) {
    const std::vector<Record> records = test::ReadWmf(SmallPicture(MetafileKind::Windows));
    const std::string& move = OfType(records, MetaMoveTo)[0]->bytes;
    // In this format y runs down, so the writer subtracts from the height: 9500 - 200 = 9300.
    EXPECT_EQ(I16(move, 6), 9500 - 200);
    EXPECT_EQ(I16(move, 8), 100);
    const auto pens = OfType(records, MetaCreatePenIndirect);
    ASSERT_EQ(pens.size(), 2u);
    EXPECT_EQ(U16(pens[1]->bytes, 6), PenDot);
    EXPECT_EQ(U32(pens[1]->bytes, 12), 0x00FF00u);
    const auto selects = OfType(records, MetaSelectObject);
    ASSERT_EQ(selects.size(), 3u);
    // WMF slots count from 0, while the EMF handles of the same picture start at 1.
    EXPECT_EQ(U16(selects[0]->bytes, 6), 0u);
    EXPECT_EQ(U16(selects[1]->bytes, 6), 1u);
    EXPECT_EQ(U16(OfType(records, MetaDeleteObject)[0]->bytes, 6), 0u);
    EXPECT_EQ(U16(selects[2]->bytes, 6), 0u);  // the font takes the slot the first pen left
}

TEST(WindowsMetafile, TextIsWindows1252) {
    const std::vector<Record> records = test::ReadWmf(SmallPicture(MetafileKind::Windows));
    const std::string& font = OfType(records, MetaCreateFontIndirect)[0]->bytes;
    EXPECT_EQ(I16(font, 6), -353);
    EXPECT_EQ(I16(font, 14), 700);
    EXPECT_EQ(font.substr(24, 6), std::string("Arial\0", 6));
    const std::string& text = OfType(records, MetaTextOut)[0]->bytes;
    ASSERT_EQ(U16(text, 6), 7u);
    // The literal is split because the e would otherwise be read as another digit of \xDF.
    EXPECT_EQ(text.substr(8, 7), "Gr\xF6\xDF" "e \x80");
    // The 7 characters fill bytes 8 to 14 and byte 15 pads them to a whole word, so y stands at 16
    // and x at 18.
    EXPECT_EQ(I16(text, 16), 9500 - 6000);  // after the string and its padding byte
    EXPECT_EQ(I16(text, 18), 5000);
}

TEST(MetafileText, CharactersWithoutAPlaceBecomeQuestionMarks) {
    MetafileWriter writer(MetafileKind::Windows, 100, 100, "");
    // U+2032 has no place in Windows-1252 and a lone \xFF is not valid UTF-8. Each becomes one
    // question mark, so the record counts 4 characters.
    writer.textOut(0, 0, "a\u2032b\xFF");
    const std::vector<Record> records = test::ReadWmf(writer.finish());
    const std::string& text = OfType(records, MetaTextOut)[0]->bytes;
    EXPECT_EQ(text.substr(6, 6), std::string("\x04\0a?b?", 6));
}

TEST(MetafileWriter, AFinishedWriterTakesNothingMore) {
    MetafileWriter writer(MetafileKind::Enhanced, 100, 100, "x");
    const std::string file = writer.finish();
    // This call must neither fail nor reopen the picture; the second finish then returns nothing,
    // and the file taken before is still complete.
    writer.lineTo(1, 1);
    EXPECT_TRUE(writer.finish().empty());
    EXPECT_EQ(test::ReadEmf(file).size(), 6u);  // header, four settings, end
}

}  // namespace
}  // namespace kiv

/*
 * Passes drawing calls on to the record writer of the chosen format and mirrors what a metafile
 * player would hold: the selected pen and font and the object table. A changed pen or font takes a
 * slot, is created and selected there, and only then is its predecessor's slot freed. After
 * finish() the drawing calls are ignored.
 */
#include "export/metafile_writer.h"

#include "export/metafile_records.h"

namespace kiv {

MetafileWriter::MetafileWriter(MetafileKind kind, int32_t width, int32_t height, const std::string& creator)
    : records_(kind == MetafileKind::Enhanced ? MakeEnhancedMetafileRecords(width, height, creator)
                                              : MakeWindowsMetafileRecords(width, height)) {}

// The header only forward-declares MetafileRecords, so the destructor is defined here, where
// unique_ptr can delete the complete type.
MetafileWriter::~MetafileWriter() = default;

// Both formats give a new object the lowest free slot of their object table.
int MetafileWriter::takeSlot() {
    const size_t free = slots_.find('0');
    if (free != std::string::npos) {
        slots_[free] = '1';
        return static_cast<int>(free);
    }
    // With a pen in slot 0 and a font in slot 1, a second pen goes to slot 2 and frees 0, which
    // the next new object reuses. One pen, one font and one replacement never need more than three
    // slots.
    slots_.push_back('1');
    return static_cast<int>(slots_.size() - 1);
}

// The new object is selected before the old one is deleted, which a metafile
// player may refuse while it is selected.
void MetafileWriter::replaceObject(int& current, int slot) {
    records_->selectObject(slot);
    if (current >= 0) {
        records_->deleteObject(current);
        slots_[static_cast<size_t>(current)] = '0';
    }
    current = slot;
}

void MetafileWriter::setPen(uint32_t style, int32_t width, int32_t colour) {
    const Pen pen{style, width, colour};
    if (finished_ || (pen_ >= 0 && pen == currentPen_)) return;
    const int slot = takeSlot();
    records_->createPen(slot, style, width, colour);
    replaceObject(pen_, slot);
    currentPen_ = pen;
}

void MetafileWriter::setMix(uint32_t mix) {
    // mix_ starts as a 64-bit -1, which no uint32_t equals, so the first mode is always written.
    if (finished_ || mix_ == mix) return;
    records_->setMix(mix);
    mix_ = mix;
}

void MetafileWriter::moveTo(int32_t x, int32_t y) {
    if (!finished_) records_->moveTo(x, y);
}

void MetafileWriter::lineTo(int32_t x, int32_t y) {
    if (!finished_) records_->lineTo(x, y);
}

void MetafileWriter::setFont(const MetafileFont& font) {
    // A field added to MetafileFont must be compared here too, or a change in that field alone
    // would write no new font.
    const bool same = font_ >= 0 && font.name == currentFont_.name && font.height == currentFont_.height &&
                      font.bold == currentFont_.bold && font.italic == currentFont_.italic &&
                      font.underline == currentFont_.underline;
    if (finished_ || same) return;
    const int slot = takeSlot();
    records_->createFont(slot, font);
    replaceObject(font_, slot);
    currentFont_ = font;
}

void MetafileWriter::setTextColour(int32_t colour) {
    if (finished_ || textColour_ == colour) return;
    records_->setTextColour(colour);
    textColour_ = colour;
}

void MetafileWriter::textOut(int32_t x, int32_t y, const std::string& text) {
    if (!finished_) records_->textOut(x, y, text);
}

std::string MetafileWriter::finish() {
    if (finished_) return std::string();
    finished_ = true;
    // slots_ never shrinks, so its size is the largest number of objects that existed at once, not
    // the number created.
    return records_->finish(static_cast<int>(slots_.size()));
}

}  // namespace kiv

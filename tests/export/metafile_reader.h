#pragma once
// Reads the records of an EMF or WMF file back for the tests, checking the
// framing every reader relies on: record sizes, counts and the end record.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kiv::test {

inline uint32_t U32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b.at(at + static_cast<size_t>(i)));
    return v;
}
inline uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b.at(at)) |
                                 (static_cast<unsigned char>(b.at(at + 1)) << 8));
}
inline int32_t I32(const std::string& b, size_t at) { return static_cast<int32_t>(U32(b, at)); }
inline int16_t I16(const std::string& b, size_t at) { return static_cast<int16_t>(U16(b, at)); }

struct Record {
    uint32_t type = 0;   // EMF record type or WMF function
    std::string bytes;   // the whole record
};

// EMF: every record at least 8 bytes and a multiple of 4, the last the end
// record; header counts match.
inline std::vector<Record> ReadEmf(const std::string& file) {
    std::vector<Record> records;
    size_t at = 0;
    while (at < file.size()) {
        const uint32_t size = U32(file, at + 4);
        EXPECT_GE(size, 8u);
        EXPECT_EQ(size % 4, 0u);
        if (size < 8 || at + size > file.size()) {
            ADD_FAILURE() << "record at " << at << " runs past the file";
            break;
        }
        records.push_back({U32(file, at), file.substr(at, size)});
        at += size;
    }
    EXPECT_FALSE(records.empty());
    if (records.empty()) return records;
    EXPECT_EQ(records.front().type, 1u);
    EXPECT_EQ(records.back().type, 14u);
    EXPECT_EQ(U32(records.front().bytes, 48), file.size());     // nBytes
    EXPECT_EQ(U32(records.front().bytes, 52), records.size());  // nRecords
    return records;
}

inline constexpr size_t PlaceableSize = 22;
inline constexpr size_t WmfHeaderSize = 18;

// WMF: the placeable header with its checksum, the header's sizes in words,
// records in words ending with the end record.
inline std::vector<Record> ReadWmf(const std::string& file) {
    std::vector<Record> records;
    EXPECT_EQ(U32(file, 0), 0x9AC6CDD7u);
    uint16_t checksum = 0;
    for (size_t i = 0; i < 20; i += 2) checksum ^= U16(file, i);
    EXPECT_EQ(U16(file, 20), checksum);
    const size_t h = PlaceableSize;
    EXPECT_EQ(U16(file, h + 2), 9u);
    EXPECT_EQ(U16(file, h + 4), 0x0300u);
    EXPECT_EQ(U32(file, h + 6) * 2, file.size() - PlaceableSize);
    uint32_t largest = 0;
    size_t at = PlaceableSize + WmfHeaderSize;
    while (at < file.size()) {
        const uint32_t words = U32(file, at);
        if (words < 3 || at + words * 2 > file.size()) {
            ADD_FAILURE() << "record at " << at << " runs past the file";
            break;
        }
        largest = std::max(largest, words);
        records.push_back({U16(file, at + 4), file.substr(at, words * 2)});
        at += words * 2;
    }
    EXPECT_EQ(U32(file, h + 12), largest);  // the largest record
    EXPECT_FALSE(records.empty());
    if (!records.empty()) {
        EXPECT_EQ(records.back().type, 0u);
        EXPECT_EQ(records.back().bytes.size(), 6u);
    }
    return records;
}

inline std::vector<const Record*> OfType(const std::vector<Record>& records, uint32_t type) {
    std::vector<const Record*> found;
    for (const Record& r : records)
        if (r.type == type) found.push_back(&r);
    return found;
}

}  // namespace kiv::test

#pragma once
// A table from record addresses to small values, open-addressed in one array:
// no allocation per entry, for the many look-ups of one long run. Entries are
// never removed; the table answers nothing about order.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace kiv {

template <class K, class V> class PointerTable {
public:
    // Nil when the key is missing. Valid until the next entry is made.
    const V* Find(const K* key) const {
        if (slots_.empty()) return nullptr;
        for (size_t s = SlotOf(key);; s = (s + 1) & (slots_.size() - 1)) {
            if (slots_[s].key == key) return &slots_[s].value;
            if (!slots_[s].key) return nullptr;
        }
    }
    bool Contains(const K* key) const { return Find(key) != nullptr; }

    // The key's value, made V{} first when missing. Valid until the next entry is made.
    V& operator[](const K* key) { return Place(key).first->value; }

    // False when the key was there already (its value is kept).
    bool Insert(const K* key, V value) {
        const auto [slot, made] = Place(key);
        if (made) slot->value = value;
        return made;
    }

private:
    struct Slot {
        const K* key = nullptr;
        V value{};
    };

    size_t SlotOf(const K* key) const {
        const uint64_t h = (reinterpret_cast<uintptr_t>(key) >> 3) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> 20) & (slots_.size() - 1);
    }

    std::pair<Slot*, bool> Place(const K* key) {
        if (2 * (size_ + 1) > slots_.size()) Grow();
        size_t s = SlotOf(key);
        for (; slots_[s].key; s = (s + 1) & (slots_.size() - 1))
            if (slots_[s].key == key) return {&slots_[s], false};
        slots_[s].key = key;
        ++size_;
        return {&slots_[s], true};
    }

    void Grow() {
        std::vector<Slot> old(slots_.empty() ? 64 : 2 * slots_.size());
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (!slot.key) continue;
            size_t s = SlotOf(slot.key);
            while (slots_[s].key) s = (s + 1) & (slots_.size() - 1);
            slots_[s] = slot;
        }
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
};

}  // namespace kiv

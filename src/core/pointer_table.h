#pragma once
// Tables keyed by record addresses, open-addressed in one array: no allocation
// per entry, for the many look-ups of one long run. Entries are never removed,
// and the tables answer nothing about order.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kiv {

template <class K, class V> class PointerTable {
public:
    // Nil when the key is missing. Valid until the next entry is made.
    const V* Find(const K* key) const {
        if (!key) return nullMade_ ? &nullValue_ : nullptr;
        if (slots_.empty()) return nullptr;
        for (size_t s = SlotOf(key);; s = (s + 1) & (slots_.size() - 1)) {
            if (slots_[s].key == key) return &slots_[s].value;
            if (!slots_[s].key) return nullptr;
        }
    }
    bool Contains(const K* key) const { return Find(key) != nullptr; }
    bool Empty() const { return size_ == 0 && !nullMade_; }

    // The key's value, made V{} first when missing. Valid until the next entry is made.
    V& operator[](const K* key) { return *Place(key).first; }

    // Room for as many more entries made at once: growing entry by entry would
    // file the entries again and again.
    void Reserve(size_t more) {
        size_t slots = slots_.empty() ? 64 : slots_.size();
        while (2 * (size_ + more + 1) > slots) slots *= 2;
        if (slots > slots_.size()) Grow(slots);
    }

    // False when the key was there already (its value is kept).
    bool Insert(const K* key, V value) {
        const auto [slot, made] = Place(key);
        if (made) *slot = value;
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

    std::pair<V*, bool> Place(const K* key) {
        if (!key) {
            const bool made = !nullMade_;
            nullMade_ = true;
            return {&nullValue_, made};
        }
        if (2 * (size_ + 1) > slots_.size()) Grow(slots_.empty() ? 64 : 2 * slots_.size());
        size_t s = SlotOf(key);
        for (; slots_[s].key; s = (s + 1) & (slots_.size() - 1))
            if (slots_[s].key == key) return {&slots_[s].value, false};
        slots_[s].key = key;
        ++size_;
        return {&slots_[s].value, true};
    }

    void Grow(size_t slots) {
        std::vector<Slot> old(slots);
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (!slot.key) continue;
            size_t s = SlotOf(slot.key);
            while (slots_[s].key) s = (s + 1) & (slots_.size() - 1);
            slots_[s] = slot;
        }
    }

    std::vector<Slot> slots_;  // a nil key marks a free slot
    size_t size_ = 0;
    bool nullMade_ = false;  // the nil key has its own place
    V nullValue_{};
};

// A set of record addresses, asked as the standard sets are.
template <class K> class AddressSet {
public:
    AddressSet() = default;
    AddressSet(std::initializer_list<const K*> keys) {
        for (const K* key : keys) insert(key);
    }
    template <class It> AddressSet(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }
    void insert(const K* key) { table_.Insert(key, true); }
    size_t count(const K* key) const { return table_.Contains(key) ? 1 : 0; }
    bool empty() const { return table_.Empty(); }

private:
    PointerTable<K, bool> table_;
};

}  // namespace kiv

#include "core/display_entry_pool.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KIV_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define KIV_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
constexpr bool ReuseBlocks = false;  // a freed block goes back to the allocator, which watches it
#else
#define KIV_POISON(address, size) ((void)(address), (void)(size))
#define KIV_UNPOISON(address, size) ((void)(address), (void)(size))
constexpr bool ReuseBlocks = true;
#endif

namespace kiv {

namespace {

// Blocks are aligned to their size, so an entry finds its block by its address.
constexpr size_t BlockBytes = size_t{1} << 18;
constexpr size_t FirstEntry = 64;  // past the header, on a cache line
constexpr size_t EntriesPerBlock = (BlockBytes - FirstEntry) / sizeof(DisplayListEntry);
// Enough for a drawing of some 100,000 entries to be built again without the allocator.
constexpr size_t SpareBlocksKept = 32;

struct BlockHeader {
    size_t carved = 0;  // entries handed out since the block was (re)started
    size_t live = 0;    // of those, not yet freed
};

static_assert(sizeof(BlockHeader) <= FirstEntry);
static_assert(alignof(DisplayListEntry) <= FirstEntry);

BlockHeader* BlockOf(const DisplayListEntry* entry) {
    return reinterpret_cast<BlockHeader*>(reinterpret_cast<uintptr_t>(entry) & ~(BlockBytes - 1));
}

DisplayListEntry* Slot(BlockHeader* block, size_t i) {
    return reinterpret_cast<DisplayListEntry*>(reinterpret_cast<char*>(block) + FirstEntry) + i;
}

class EntryPool {
public:
    EntryPool() { spare_.reserve(SpareBlocksKept); }

    DisplayListEntry* Take() {
        if (!current_ || current_->carved == EntriesPerBlock) current_ = FreshBlock();
        DisplayListEntry* slot = Slot(current_, current_->carved++);
        ++current_->live;
        KIV_UNPOISON(slot, sizeof(DisplayListEntry));
        return new (slot) DisplayListEntry{};
    }

    void Give(DisplayListEntry* entry) {
        BlockHeader* block = BlockOf(entry);
        KIV_POISON(entry, sizeof(DisplayListEntry));
        if (--block->live > 0) return;
        if (block == current_ && ReuseBlocks) {
            block->carved = 0;
            return;
        }
        if (block == current_) current_ = nullptr;
        Retire(block);
    }

    size_t BlocksHeld() const { return blocks_; }

private:
    BlockHeader* FreshBlock() {
        if (!spare_.empty()) {
            BlockHeader* block = spare_.back();
            spare_.pop_back();
            return block;
        }
        void* memory = std::aligned_alloc(BlockBytes, BlockBytes);
        if (!memory) throw std::bad_alloc();
        ++blocks_;
        auto* block = new (memory) BlockHeader{};
        KIV_POISON(Slot(block, 0), EntriesPerBlock * sizeof(DisplayListEntry));
        return block;
    }

    void Retire(BlockHeader* block) {
        block->carved = 0;
        if (ReuseBlocks && spare_.size() < SpareBlocksKept) {
            spare_.push_back(block);
            return;
        }
        KIV_UNPOISON(block, BlockBytes);
        std::free(block);
        --blocks_;
    }

    BlockHeader* current_ = nullptr;
    std::vector<BlockHeader*> spare_;
    size_t blocks_ = 0;
};

// Never destroyed: lists still held at the end may be freed after it would be.
EntryPool& pool() {
    static EntryPool* const entries = new EntryPool;
    return *entries;
}

}  // namespace

DisplayListEntry* NewDisplayListEntry() { return pool().Take(); }

void FreeDisplayListEntry(DisplayListEntry* entry) {
    if (entry) pool().Give(entry);
}

size_t DisplayEntryBlocksHeld() { return pool().BlocksHeld(); }

}  // namespace kiv

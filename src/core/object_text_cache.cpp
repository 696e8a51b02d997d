#include "core/object_text_cache.h"

#include <cassert>
#include <unordered_map>
#include <utility>

#include "core/model_state.h"
#include "core/text_case.h"

namespace kiv {

namespace {

ObjectTextCacheState& State() {
    static ObjectTextCacheState state;
    return state;
}

// Names from protocol lines and project files may carry Windows or Linux folders.
std::string WithoutFolder(const std::string& name) {
    const size_t separator = name.find_last_of("/\\");
    return separator == std::string::npos ? name : name.substr(separator + 1);
}

// Up to the first blank; empty when the title has none.
std::string EntryKey(const StringList& entry) {
    const size_t blank = entry.front().find(' ');
    return blank == std::string::npos ? std::string() : entry.front().substr(0, blank);
}

// Where each key first stands in the cache, so that a protocol of many stored
// objects does not compare every header with every text. It follows appends by
// itself; everything else that changes the cache makes it forget.
struct KeyIndex {
    const StringList* storage = nullptr;
    size_t indexed = 0;
    std::unordered_map<std::string, size_t> first;
};

KeyIndex& Index() {
    static KeyIndex index;
    return index;
}

const std::unordered_map<std::string, size_t>& KeysOf(const DynStrlists& cache) {
    KeyIndex& index = Index();
    if (index.storage != cache.data() || index.indexed > cache.size()) ObjectTextCacheEdited();
    index.storage = cache.data();
    for (; index.indexed < cache.size(); ++index.indexed) {
        const StringList& entry = cache[index.indexed];
        if (!entry.empty()) index.first.emplace(UpperCase(EntryKey(entry)), index.indexed);
    }
    return index.first;
}

// The walk the index stands for; the checked build compares the two.
[[maybe_unused]] int FirstEntryWithKey(const DynStrlists& cache, const std::string& key) {
    for (size_t i = 0; i < cache.size(); ++i) {
        if (cache[i].empty()) continue;
        if (UpperCase(EntryKey(cache[i])) == key) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

ObjectTextCacheState& objectTextCache() { return State(); }

void ObjectTextCacheEdited() { Index() = KeyIndex{}; }

void ResetObjectTextCache() {
    ClearObjectFileCache();
    ClearVrmlObjectFileCache();
}

void FirstWord(const std::string& text, std::string& word) { word = text.substr(0, text.find(' ')); }

bool StringListsMatchAfterFirst(const StringList& a, const StringList& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 1; i < a.size(); ++i)
        if (!EqualsIgnoreCase(a[i], b[i])) return false;
    return true;
}

int FindCachedObjectFile(const std::string& name) {
    const DynStrlists& cache = State().ObjectFileCache;
    if (cache.empty()) return -1;
    std::string key;
    FirstWord(name, key);
    key = UpperCase(WithoutFolder(key));
    const auto& keys = KeysOf(cache);
    const auto found = keys.find(key);
    const int index = found == keys.end() ? -1 : static_cast<int>(found->second);
    assert(index == FirstEntryWithKey(cache, key));
    return index;
}

void CacheObjectFile(StringList text) {
    if (model().ObjectFileCacheOff) return;
    DynStrlists& cache = State().ObjectFileCache;
    if (!cache.empty()) {
        const int found = FindCachedObjectFile(text.empty() ? std::string() : text.front());
        if (found >= 0 && StringListsMatchAfterFirst(text, cache[static_cast<size_t>(found)])) {
            StringList& entry = cache[static_cast<size_t>(found)];
            // Only the title line can differ, and with it the key the entry is found by.
            const bool keyChanges = UpperCase(EntryKey(entry)) != UpperCase(EntryKey(text));
            entry = std::move(text);
            if (keyChanges) ObjectTextCacheEdited();
            return;
        }
    }
    cache.push_back(std::move(text));
}

void CacheVrmlObjectFile(StringList text) { State().VrmlObjectFileCache.push_back(std::move(text)); }

void ClearObjectFileCache() {
    DynStrlists().swap(State().ObjectFileCache);
    ObjectTextCacheEdited();
}

void ClearVrmlObjectFileCache() { DynStrlists().swap(State().VrmlObjectFileCache); }

}  // namespace kiv

#include "core/object_text_cache.h"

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

}  // namespace

ObjectTextCacheState& objectTextCache() { return State(); }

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
    for (size_t i = 0; i < cache.size(); ++i) {
        if (cache[i].empty()) continue;
        if (UpperCase(EntryKey(cache[i])) == key) return static_cast<int>(i);
    }
    return -1;
}

void CacheObjectFile(const StringList& text) {
    if (model().ObjectFileCacheOff) return;
    DynStrlists& cache = State().ObjectFileCache;
    if (!cache.empty()) {
        const int found = FindCachedObjectFile(text.empty() ? std::string() : text.front());
        if (found >= 0 && StringListsMatchAfterFirst(text, cache[static_cast<size_t>(found)])) {
            cache[static_cast<size_t>(found)] = text;  // only the title line can differ
            return;
        }
    }
    cache.push_back(text);
}

void CacheVrmlObjectFile(const StringList& text) { State().VrmlObjectFileCache.push_back(text); }

void ClearObjectFileCache() { DynStrlists().swap(State().ObjectFileCache); }

void ClearVrmlObjectFileCache() { DynStrlists().swap(State().VrmlObjectFileCache); }

}  // namespace kiv

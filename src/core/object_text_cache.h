#pragma once
// The in-memory cache of object texts. Every object text the system writes or
// unpacks stays here, so that the object builder and the protocol run never
// read one from disk. An entry's key is its title line up to the first blank,
// compared without case.

#include <string>
#include <vector>

namespace kiv {

using StringList = std::vector<std::string>;
using DynStrlists = std::vector<StringList>;

struct ObjectTextCacheState {
    DynStrlists ObjectFileCache;
    // Copies of the texts written while the VRML export turns the drawing;
    // nothing looks them up.
    DynStrlists VrmlObjectFileCache;
};

ObjectTextCacheState& objectTextCache();
// Empties both caches: the start-up state.
void ResetObjectTextCache();

// The text before its first blank; the whole text when it has none.
void FirstWord(const std::string& text, std::string& word);
// Same count of lines, and every line after the first equal in upper case.
bool StringListsMatchAfterFirst(const StringList& a, const StringList& b);

// Index of the first entry whose key is the first word of name (a folder in
// front of it is dropped); -1 when none.
int FindCachedObjectFile(const std::string& name);
// Stores the text: an entry with the same key and the same lines after the
// title only takes the new title; anything else becomes a further entry.
// Stores nothing while model().ObjectFileCacheOff is set.
void CacheObjectFile(StringList text);
// Appends the text to the VRML cache without any key test.
void CacheVrmlObjectFile(StringList text);
void ClearObjectFileCache();
// To be called after a cached text's title was changed in place or the cache
// was replaced as a whole: the look-up by name builds its index anew.
void ObjectTextCacheEdited();
void ClearVrmlObjectFileCache();

}  // namespace kiv

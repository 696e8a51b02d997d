#include "core/object_text_cache.h"

#include <gtest/gtest.h>

#include "core/model_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class ObjectTextCacheTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ResetObjectTextCache();
    }
    void TearDown() override {
        ResetObjectTextCache();
        ModelTest::TearDown();
    }
    const DynStrlists& cache() { return objectTextCache().ObjectFileCache; }
};

const StringList House = {"HAUS konvex nichtmodelliert", "4", "1 0 0 0", "2 1 0 0"};

TEST_F(ObjectTextCacheTest, FirstWordAndMatchAfterFirst) {
    std::string word;
    FirstWord("HAUS konvex", word);
    EXPECT_EQ(word, "HAUS");
    FirstWord("HAUS", word);
    EXPECT_EQ(word, "HAUS");
    FirstWord(" HAUS", word);
    EXPECT_EQ(word, "");

    struct Case {
        StringList a, b;
        bool match;
    };
    const Case cases[] = {
        {{"A x", "p q", "r"}, {"B y", "P Q", "R"}, true},   // titles differ, rest equal in upper case
        {{"A x", "grün"}, {"A x", "GRÜN"}, true},            // Latin-1 letters fold too
        {{"A x", "p"}, {"A x", "p", "q"}, false},
        {{"A x", "p"}, {"A x", "q"}, false},
        {{"A"}, {"B"}, true},
        {{}, {}, true},
        {{}, {"A"}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(StringListsMatchAfterFirst(c.a, c.b), c.match);
}

TEST_F(ObjectTextCacheTest, LookupByFirstWordWithoutCase) {
    EXPECT_EQ(FindCachedObjectFile("HAUS"), -1);  // empty cache
    CacheObjectFile({"Würfel konvex", "8"});
    CacheObjectFile(House);
    EXPECT_EQ(FindCachedObjectFile("haus"), 1);
    EXPECT_EQ(FindCachedObjectFile("Haus konvex modelliert"), 1);
    EXPECT_EQ(FindCachedObjectFile("WÜRFEL"), 0);
    EXPECT_EQ(FindCachedObjectFile("HAUS2"), -1);
    EXPECT_EQ(FindCachedObjectFile("HAU"), -1);
    // Names from files may carry a folder of either kind.
    EXPECT_EQ(FindCachedObjectFile("C:\\Daten\\HAUS"), 1);
    EXPECT_EQ(FindCachedObjectFile("/home/anna/haus"), 1);
}

TEST_F(ObjectTextCacheTest, TitleWithoutBlankHasNoKey) {
    CacheObjectFile({"KEGEL", "3"});
    ASSERT_EQ(cache().size(), 1u);
    EXPECT_EQ(FindCachedObjectFile("KEGEL"), -1);
    EXPECT_EQ(FindCachedObjectFile("K"), -1);
}

TEST_F(ObjectTextCacheTest, EntriesWithoutLinesAreSkipped) {
    CacheObjectFile({});
    CacheObjectFile(House);
    ASSERT_EQ(cache().size(), 2u);
    EXPECT_EQ(FindCachedObjectFile("HAUS"), 1);
}

TEST_F(ObjectTextCacheTest, SameLinesOnlyRenewTheTitle) {
    CacheObjectFile(House);
    StringList renamed = House;
    renamed[0] = "haus nichtkonvex modelliert";
    CacheObjectFile(renamed);
    ASSERT_EQ(cache().size(), 1u);
    EXPECT_EQ(cache()[0], renamed);

    // Same first word, other points: a further entry; lookups keep finding the first.
    StringList moved = House;
    moved[2] = "1 5 5 5";
    CacheObjectFile(moved);
    ASSERT_EQ(cache().size(), 2u);
    EXPECT_EQ(cache()[1], moved);
    EXPECT_EQ(FindCachedObjectFile("HAUS"), 0);
}

TEST_F(ObjectTextCacheTest, SwitchedOffStoresNothing) {
    model().ObjectFileCacheOff = 1;
    CacheObjectFile(House);
    EXPECT_TRUE(cache().empty());
    model().ObjectFileCacheOff = 0;
    CacheObjectFile(House);
    EXPECT_EQ(cache().size(), 1u);
}

TEST_F(ObjectTextCacheTest, VrmlCacheTakesCopiesWithoutKeyTest) {
    CacheVrmlObjectFile(House);
    CacheVrmlObjectFile(House);
    EXPECT_EQ(objectTextCache().VrmlObjectFileCache.size(), 2u);
    EXPECT_TRUE(cache().empty());
    ClearVrmlObjectFileCache();
    EXPECT_TRUE(objectTextCache().VrmlObjectFileCache.empty());
}

TEST_F(ObjectTextCacheTest, ClearEmptiesTheCache) {
    CacheObjectFile(House);
    ClearObjectFileCache();
    EXPECT_TRUE(cache().empty());
    EXPECT_EQ(FindCachedObjectFile("HAUS"), -1);
}

// The look-up keeps an index of the keys; after each way the cache changes it
// must still name the first entry of the key, as a walk of the cache does.
TEST_F(ObjectTextCacheTest, LookUpFollowsEveryChangeOfTheCache) {
    const auto text = [](const std::string& title, const std::string& line) { return StringList{title, line}; };
    CacheObjectFile(text("A1 konvex", "1"));
    CacheObjectFile(text("B2 konvex", "2"));
    EXPECT_EQ(FindCachedObjectFile("a1"), 0);
    for (int i = 0; i < 40; ++i) CacheObjectFile(text("C" + std::to_string(i) + " konvex", "3"));
    CacheObjectFile(text("a1 konvex", "other lines"));  // a second text of the same name: the first stays found
    EXPECT_EQ(FindCachedObjectFile("A1"), 0);
    EXPECT_EQ(FindCachedObjectFile("C39"), 41);

    ClearObjectFileCache();
    EXPECT_EQ(FindCachedObjectFile("B2"), -1);
    CacheObjectFile(text("B2 konvex", "2"));
    CacheObjectFile(text("A1 konvex", "1"));
    EXPECT_EQ(FindCachedObjectFile("A1"), 1);

    DynStrlists& stored = objectTextCache().ObjectFileCache;
    stored.front().front() = "D4 konvex";  // renamed in place, as a project load renames clashing texts
    ObjectTextCacheEdited();
    EXPECT_EQ(FindCachedObjectFile("B2"), -1);
    EXPECT_EQ(FindCachedObjectFile("D4"), 0);

    stored = DynStrlists{text("E5 konvex", "5"), text("A1 konvex", "1")};  // put back as a whole
    ObjectTextCacheEdited();
    EXPECT_EQ(FindCachedObjectFile("D4"), -1);
    EXPECT_EQ(FindCachedObjectFile("E5"), 0);
    EXPECT_EQ(FindCachedObjectFile("A1"), 1);
}

// The same text again under a title whose key differs (a folder before the
// name, no blank after it) replaces the entry, which is then no longer found
// by its old key.
TEST_F(ObjectTextCacheTest, ReplacedTitleChangesTheKey) {
    for (const std::string title : {"dir/F6.DAT konvex", "F6.DAT"}) {
        SCOPED_TRACE(title);
        ClearObjectFileCache();
        CacheObjectFile({"F6.DAT konvex", "6"});
        CacheObjectFile({"G7.DAT konvex", "7"});
        ASSERT_EQ(FindCachedObjectFile("F6.DAT"), 0);
        CacheObjectFile({title, "6"});
        EXPECT_EQ(cache().front().front(), title);
        EXPECT_EQ(FindCachedObjectFile("F6.DAT"), -1);
        EXPECT_EQ(FindCachedObjectFile("G7.DAT"), 1);
    }
}

}  // namespace
}  // namespace kiv

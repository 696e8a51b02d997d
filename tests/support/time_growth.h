#pragma once
// How much longer some work takes at a larger size than at a smaller one, in
// one run, by the calling thread's own processor time: other programs on a
// busy machine take the processor from the thread but add next to nothing to
// its time, so the ratio stays what the work makes it. What they do add (a
// cache emptied, a page fault) only ever adds, so each size counts by the
// best of several timings, which one hiccup cannot tip.

#include <functional>

namespace kiv::test {

// The work's best time at `larger` over its best time at `smaller`. The sizes
// take turns, the larger last, so that what the work leaves behind is of the
// larger. Work in proportion to its size grows by about larger / smaller,
// work in proportion to the square by the square of that.
double TimeGrowth(const std::function<void(int size)>& work, int smaller, int larger);

}  // namespace kiv::test

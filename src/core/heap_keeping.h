#pragma once
// Every run of the protocol frees the whole model and builds it again. Giving
// the freed heap back to the system makes the next run touch every page of it
// afresh, which costs more than the building itself on large models; the heap
// is kept instead.

namespace kiv {

void KeepFreedHeap();

// The bytes the process holds freed for reuse: room a build has besides what
// the system reports available.
long long KeptHeapBytes();

}  // namespace kiv

// Keeps the process from holding on to memory that it has freed. With an allocator that needs no telling, as a phone's,
// these do nothing.
#pragma once

namespace brackwell::Heap {

// A software driver keeps its textures on the heap. Left alone, the allocator soon stops mapping such large blocks on
// their own, and the memory of a texture that has been unloaded never goes back to the system.
void keepLargeBlocksApart();

// Threads that work beside the game's for a while at start-up would each be given a heap of their own, whose freed
// memory the game's thread could never use again. To be called before any of them starts.
void shareOneHeap();

// Takes about a millisecond, so it is for a change of screen.
void giveBackFreePages();

} // namespace brackwell::Heap

#pragma once

namespace wf {

// Asks the process's allocator to back its heap with 2 MiB pages where the kernel allows them (transparent
// huge pages on request). A translation builds its parsed vocabulary on the heap as it goes: with small pages
// every new 4 KiB page costs a page fault on its first touch, and lookups walking the vocabulary miss the
// TLB far more often. Only mimalloc is asked (the translating programs link it where it is installed); under
// another allocator, or when the user set MIMALLOC_LARGE_OS_PAGES, this does nothing. It also has each thread's
// first heap segment committed at once (unless the user set MIMALLOC_EAGER_COMMIT_DELAY), since large pages
// back only memory committed that way. Call it first in main, before the translating threads start.
// True when the allocator took the request.
bool PreferLargeHeapPages();

} // namespace wf

#include "platform/heap_pages.h"

#include <cstdlib>

#if __has_include(<mimalloc.h>) && __has_include(<dlfcn.h>)
#include <dlfcn.h>
#include <mimalloc.h>
#define WF_HEAP_PAGES_MIMALLOC 1
#endif

namespace wf {

bool PreferLargeHeapPages() {
#ifdef WF_HEAP_PAGES_MIMALLOC
    // The user's own setting wins.
    if (std::getenv("MIMALLOC_LARGE_OS_PAGES")) return false;
    // Looked up in the running process rather than linked: the libraries and their tests run under other
    // allocators (the sanitizers' among them), where there is nothing to ask.
    using SetEnabled = void (*)(mi_option_t, bool);
    using SetValue = void (*)(mi_option_t, long);
    const auto setEnabled = reinterpret_cast<SetEnabled>(dlsym(RTLD_DEFAULT, "mi_option_set_enabled"));
    const auto setValue = reinterpret_cast<SetValue>(dlsym(RTLD_DEFAULT, "mi_option_set"));
    if (!setEnabled || !setValue) return false;
    setEnabled(mi_option_large_os_pages, true);
    // Large pages go only to memory committed when it is reserved, and by default a thread's first
    // segment is not: it is committed piece by piece as it fills, a page fault for every 4 KiB page, and
    // stays on small pages. A translation thread's vocabulary fits in that first segment, so without this
    // the request above changes nothing where it matters.
    if (!std::getenv("MIMALLOC_EAGER_COMMIT_DELAY")) setValue(mi_option_eager_commit_delay, 0);
    return true;
#else
    return false;
#endif
}

} // namespace wf

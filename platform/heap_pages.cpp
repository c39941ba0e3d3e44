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
    const auto setEnabled = reinterpret_cast<SetEnabled>(dlsym(RTLD_DEFAULT, "mi_option_set_enabled"));
    if (!setEnabled) return false;
    setEnabled(mi_option_large_os_pages, true);
    return true;
#else
    return false;
#endif
}

} // namespace wf

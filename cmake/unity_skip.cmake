# Sources the unity build (WRENFIELD_UNITY, cmake/Wrenfield.cmake) compiles on their own, each a path from the
# source root, one a line: each defines a file-local name (anonymous namespace, static function, macro) that
# another source of its target defines too, or uses a name another source's file-local one makes ambiguous.
# When a new source breaks a batch ("redefinition of", "is ambiguous" in a Unity/unity_<n>_cxx.cxx), add the
# file the error points at here, or give its file-local name a distinct name. Test sources and the screenshot
# tool's scenes keep their names in a namespace named after their file (wf::<file name>, wf::shots::<file name>),
# so they need no line here.
set(WRENFIELD_UNITY_SKIP
)

# wrenfield_library(<name> DIR <folder> DEPS <targets...> [REAL_DATA_TESTS <filter>] [X11_TESTS <filter>])
#
# One static library per subsystem folder. Sources are the *.cpp/*.h of the folder and
# its concept sub-folders, except sub-folders listed in WRENFIELD_LIBRARY_DIRS, which are
# libraries of their own; data files under data/<name>/ are compiled in as Qt resources
# below ":/<name>/"; tests are tests/<folder>/**.cpp (again without other libraries'
# folders, and without support/ and fixtures/), linked into one GoogleTest program
# <name>_tests that may include the shared helpers at the top of tests/<folder>/.
# With GUI_TESTS the test program gets tests/gui_test_main.cpp, which creates the QApplication that
# widget tests need, instead of GoogleTest's own main.
# A folder without sources yet gives no target, so the tree builds at every stage.

# Drops from the list in out_var every path below a nested library folder of dir
# (and below the extra sub-folders named in ARGN).
function(wrenfield_drop_nested out_var dir)
  set(paths ${${out_var}})
  foreach(other IN LISTS WRENFIELD_LIBRARY_DIRS ARGN)
    string(FIND "${other}" "${dir}/" prefix_at)
    if(prefix_at EQUAL 0)
      list(FILTER paths EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/[^/]+/${other}/")
      list(FILTER paths EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${other}/")
    endif()
  endforeach()
  set(${out_var} ${paths} PARENT_SCOPE)
endfunction()

# wrenfield_discover_tests(<target> [REAL_DATA_TESTS <filter>])
#
# Registers the GoogleTest cases of a test program with CTest. The cases the filter (GoogleTest syntax,
# patterns joined by ":") matches read the real dictionaries: they require the fixture real_dictionaries
# (tools/CMakeLists.txt), which builds them once per run into WRENFIELD_TEST_DICTIONARIES, and find that
# folder in the environment variable WRENFIELD_DICTIONARY_DIR. They need no display.
#
# By default a program runs as WRENFIELD_TEST_SHARDS CTest tests, each running every n-th case in one process
# (GoogleTest's sharding): starting a sanitizer-built program costs far more than most cases, so one process
# per case would spend most of the run starting up. GoogleTest names each failing case in the output.
# With WRENFIELD_TEST_PER_CASE every case is a CTest test of its own (ctest -R on one case).
option(WRENFIELD_TEST_PER_CASE "Register every GoogleTest case as a CTest test of its own" OFF)
set(WRENFIELD_TEST_SHARDS 4 CACHE STRING "CTest tests per GoogleTest program (without WRENFIELD_TEST_PER_CASE)")

function(wrenfield_add_test_shards target name filter)
  cmake_parse_arguments(ARG "" "" "PROPERTIES" ${ARGN})
  math(EXPR last "${WRENFIELD_TEST_SHARDS} - 1")
  foreach(index RANGE ${last})
    set(test_name "${name}.${index}")
    add_test(NAME ${test_name} COMMAND ${target} "--gtest_filter=${filter}")
    set_tests_properties(${test_name} PROPERTIES ${ARG_PROPERTIES})
    set_property(TEST ${test_name} APPEND PROPERTY ENVIRONMENT
      "GTEST_TOTAL_SHARDS=${WRENFIELD_TEST_SHARDS}" "GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# The cases the X11_TESTS filter matches need an X11 display: they run apart, as the one CTest test
# <target>.x11, on the xcb platform under a virtual X display of their own (xvfb-run, Debian package xvfb).
function(wrenfield_add_x11_tests target filter)
  find_program(WRENFIELD_XVFB_RUN xvfb-run)
  if(WRENFIELD_XVFB_RUN)
    # A free display number from 170 up: the run command's test starts its own display from 99 at the same time.
    add_test(NAME ${target}.x11 COMMAND "${WRENFIELD_XVFB_RUN}" -a -n 170 -s "-screen 0 1280x1024x24"
      $<TARGET_FILE:${target}> "--gtest_filter=${filter}")
    set_tests_properties(${target}.x11 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" TIMEOUT 300)
  else()
    add_test(NAME ${target}.x11
      COMMAND sh -c "echo 'SKIPPED: xvfb-run is not installed (Debian package xvfb)'; exit 77")
    set_tests_properties(${target}.x11 PROPERTIES SKIP_RETURN_CODE 77)
  endif()
endfunction()

function(wrenfield_discover_tests target)
  cmake_parse_arguments(ARG "" "REAL_DATA_TESTS;X11_TESTS" "" ${ARGN})
  if(ARG_X11_TESTS)
    wrenfield_add_x11_tests(${target} "${ARG_X11_TESTS}")
    if(ARG_REAL_DATA_TESTS)
      message(FATAL_ERROR "${target}: X11_TESTS and REAL_DATA_TESTS together are not supported")
    endif()
    if(NOT WRENFIELD_TEST_PER_CASE)
      wrenfield_add_test_shards(${target} ${target} "-${ARG_X11_TESTS}"
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    else()
      gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 TEST_FILTER "-${ARG_X11_TESTS}"
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
    return()
  endif()
  if(NOT WRENFIELD_TEST_PER_CASE)
    if(ARG_REAL_DATA_TESTS)
      wrenfield_add_test_shards(${target} ${target} "-${ARG_REAL_DATA_TESTS}"
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
      wrenfield_add_test_shards(${target} ${target}.real_data "${ARG_REAL_DATA_TESTS}"
        PROPERTIES FIXTURES_REQUIRED real_dictionaries
        ENVIRONMENT "WRENFIELD_DICTIONARY_DIR=${WRENFIELD_TEST_DICTIONARIES}")
    else()
      wrenfield_add_test_shards(${target} ${target} "*" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
    return()
  endif()
  if(NOT ARG_REAL_DATA_TESTS)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    return()
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 TEST_FILTER "-${ARG_REAL_DATA_TESTS}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 TEST_FILTER "${ARG_REAL_DATA_TESTS}"
    PROPERTIES FIXTURES_REQUIRED real_dictionaries
    ENVIRONMENT "WRENFIELD_DICTIONARY_DIR=${WRENFIELD_TEST_DICTIONARIES}")
endfunction()

# Precompiled headers
#
# The Qt, standard library and GoogleTest headers nearly every source includes are parsed once per kind of
# target instead of once per source: wrenfield_add_precompiled_headers() makes one small target per kind
# (library, test, gui, gui_test) that compiles them, and wrenfield_use_precompiled_headers(<target> <kind>)
# lets a target reuse that kind's result. Reuse needs the same compile options on both sides, which the global
# options (sanitizers, warnings, debug level) and Qt's usage requirements give; the kinds differ only in the
# libraries whose headers they hold. The sources keep every include they need: configure with
# -DWRENFIELD_PCH=OFF to check that a header still compiles on its own. Off by default: on machines where page
# faults are dear, loading the large precompiled header in every source costs more system time than it saves
# in parsing (a cold sanitizer build measured 3126 s user + 2079 s system with it, 3993 + 772 without).
option(WRENFIELD_PCH "Precompile the common Qt, standard library and GoogleTest headers" OFF)

set(WRENFIELD_PCH_LIBRARY_HEADERS
  <algorithm> <array> <atomic> <bitset> <cstdint> <functional> <initializer_list> <limits> <map> <memory>
  <mutex> <optional> <set> <stdexcept> <string> <string_view> <utility> <vector>
  <QByteArray> <QChar> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QIODevice> <QList> <QMap> <QSet>
  <QString> <QStringList> <QStringView> <QVariant> <QVector> <QtGlobal>)
set(WRENFIELD_PCH_TEST_HEADERS <gtest/gtest.h> <QTemporaryDir>)
set(WRENFIELD_PCH_GUI_HEADERS <QApplication> <QCheckBox> <QLineEdit> <QTextEdit> <QWidget>)

function(wrenfield_precompiled_headers_target kind)
  cmake_parse_arguments(ARG "" "" "LIBS;HEADERS" ${ARGN})
  set(source "${CMAKE_BINARY_DIR}/wrenfield_pch/${kind}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "// Compiles the precompiled headers of the ${kind} targets.\n")
  add_library(wrenfield_pch_${kind} OBJECT "${source}")
  set_target_properties(wrenfield_pch_${kind} PROPERTIES AUTOMOC OFF)
  target_link_libraries(wrenfield_pch_${kind} PRIVATE ${ARG_LIBS})
  target_precompile_headers(wrenfield_pch_${kind} PRIVATE ${ARG_HEADERS})
endfunction()

function(wrenfield_add_precompiled_headers)
  if(NOT WRENFIELD_PCH)
    return()
  endif()
  wrenfield_precompiled_headers_target(library LIBS Qt6::Core HEADERS ${WRENFIELD_PCH_LIBRARY_HEADERS})
  if(TARGET Qt6::Widgets)
    wrenfield_precompiled_headers_target(gui LIBS Qt6::Widgets
      HEADERS ${WRENFIELD_PCH_LIBRARY_HEADERS} ${WRENFIELD_PCH_GUI_HEADERS})
  endif()
  if(WRENFIELD_TESTS)
    wrenfield_precompiled_headers_target(test LIBS Qt6::Core GTest::gtest
      HEADERS ${WRENFIELD_PCH_LIBRARY_HEADERS} ${WRENFIELD_PCH_TEST_HEADERS})
    if(TARGET Qt6::Widgets)
      wrenfield_precompiled_headers_target(gui_test LIBS Qt6::Widgets GTest::gtest
        HEADERS ${WRENFIELD_PCH_LIBRARY_HEADERS} ${WRENFIELD_PCH_GUI_HEADERS} ${WRENFIELD_PCH_TEST_HEADERS})
    endif()
  endif()
endfunction()

function(wrenfield_use_precompiled_headers target kind)
  if(TARGET wrenfield_pch_${kind})
    target_precompile_headers(${target} REUSE_FROM wrenfield_pch_${kind})
  endif()
endfunction()

# Unity builds
#
# With WRENFIELD_UNITY every library, test program and tool compiles its sources in batches of
# WRENFIELD_UNITY_BATCH_SIZE files, each batch one translation unit: the Qt, standard library and GoogleTest
# headers are parsed once per batch instead of once per source, which cuts most of the CPU time of a
# cold build. Sources of a batch share one scope, so two files of the same target that define the same
# file-local name (anonymous namespace, static function, macro) or whose using-directives make a name
# ambiguous in the next file cannot share a batch: list such a file in WRENFIELD_UNITY_SKIP in cmake/unity_skip.cmake (path from
# the source root) and it is compiled on its own as before; a file with a file-wide `using namespace wf;` is left out
# by itself. -DWRENFIELD_UNITY=OFF builds every source on its own
# (to check a file still compiles by itself, or to find which file of a batch a compile error belongs to).
option(WRENFIELD_UNITY "Compile the sources of each target in batches (unity build)" ON)
set(WRENFIELD_UNITY_BATCH_SIZE 12 CACHE STRING "Sources per translation unit with WRENFIELD_UNITY")
include("${CMAKE_CURRENT_LIST_DIR}/unity_skip.cmake")

function(wrenfield_use_unity target)
  if(NOT WRENFIELD_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
    UNITY_BUILD_BATCH_SIZE ${WRENFIELD_UNITY_BATCH_SIZE})
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
    list(FIND WRENFIELD_UNITY_SKIP "${relative}" listed)
    # A file-wide using-directive for wf would carry into the files after it (wf::testing against
    # GoogleTest's testing): such a file is compiled on its own.
    file(STRINGS "${source}" using_wf LIMIT_COUNT 1 REGEX "^using namespace wf;")
    if(NOT listed EQUAL -1 OR using_wf)
      set_source_files_properties("${source}" TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

function(wrenfield_library name)
  cmake_parse_arguments(ARG "GUI_TESTS" "DIR;REAL_DATA_TESTS;X11_TESTS" "DEPS" ${ARGN})
  set(src_dir "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${src_dir}/*.cpp" "${src_dir}/*.h")
  wrenfield_drop_nested(sources "${ARG_DIR}")
  if(NOT sources)
    return()
  endif()
  set(deps "")
  foreach(dep IN LISTS ARG_DEPS)
    if(TARGET ${dep})
      list(APPEND deps ${dep})
    endif()
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${deps} Qt6::Core)
  wrenfield_use_unity(${name})
  if(ARG_GUI_TESTS)
    wrenfield_use_precompiled_headers(${name} gui)
  else()
    wrenfield_use_precompiled_headers(${name} library)
  endif()

  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/data/${name}/*")
  if(data_files)
    qt_add_resources(${name} "${name}_data"
      PREFIX "/"
      BASE "${CMAKE_CURRENT_SOURCE_DIR}/data"
      FILES ${data_files})
  endif()

  if(WRENFIELD_TESTS)
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS
      "${CMAKE_CURRENT_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp"
      "${CMAKE_CURRENT_SOURCE_DIR}/tests/${ARG_DIR}/*.h")
    wrenfield_drop_nested(test_sources "${ARG_DIR}" "${ARG_DIR}/support" "${ARG_DIR}/fixtures")
    if(test_sources)
      if(ARG_GUI_TESTS)
        add_executable(${name}_tests ${test_sources} "${CMAKE_CURRENT_SOURCE_DIR}/tests/gui_test_main.cpp")
        target_link_libraries(${name}_tests PRIVATE ${name} GTest::gtest GTest::gmock)
      else()
        add_executable(${name}_tests ${test_sources})
        target_link_libraries(${name}_tests PRIVATE ${name} GTest::gtest GTest::gtest_main GTest::gmock)
      endif()
      target_include_directories(${name}_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/tests/${ARG_DIR}")
      wrenfield_use_unity(${name}_tests)
      if(ARG_GUI_TESTS)
        wrenfield_use_precompiled_headers(${name}_tests gui_test)
      else()
        wrenfield_use_precompiled_headers(${name}_tests test)
      endif()
      target_compile_definitions(${name}_tests PRIVATE
        WRENFIELD_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/${ARG_DIR}/fixtures")
      wrenfield_discover_tests(${name}_tests REAL_DATA_TESTS "${ARG_REAL_DATA_TESTS}" X11_TESTS "${ARG_X11_TESTS}")
    endif()
  endif()
endfunction()

# wrenfield_test_support(<library> DEPS <targets...>)
#
# The shared test helpers of a library in tests/<folder>/support/ (with <folder> the library's folder)
# become the static library <library>_test_support, linked into <library>_tests and available to the
# tests of the libraries built on it.
function(wrenfield_test_support name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT WRENFIELD_TESTS)
    return()
  endif()
  file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/tests/${ARG_DIR}/support/*.cpp"
    "${CMAKE_CURRENT_SOURCE_DIR}/tests/${ARG_DIR}/support/*.h")
  if(NOT support_sources)
    return()
  endif()
  add_library(${name}_test_support STATIC ${support_sources})
  target_include_directories(${name}_test_support PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name}_test_support PUBLIC ${name} ${ARG_DEPS} GTest::gtest)
  wrenfield_use_unity(${name}_test_support)
  wrenfield_use_precompiled_headers(${name}_test_support test)
  if(TARGET ${name}_tests)
    target_link_libraries(${name}_tests PRIVATE ${name}_test_support)
  endif()
endfunction()

# Copies the help books (data/help) into the folder of each of the programs that exist, where the programs
# look for them in the build tree (the installed tree has them in share/wrenfield/help).
function(wrenfield_copy_help_books)
  file(GLOB_RECURSE help_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/data/help/*")
  foreach(program IN LISTS ARGN)
    if(NOT TARGET ${program})
      continue()
    endif()
    get_target_property(program_dir ${program} BINARY_DIR)
    set(stamp "${program_dir}/help/.copied")
    add_custom_command(OUTPUT "${stamp}"
      COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/data/help" "${program_dir}/help"
      COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
      DEPENDS ${help_files}
      COMMENT "Help books beside ${program}")
    add_custom_target(${program}_help_books DEPENDS "${stamp}")
    add_dependencies(${program} ${program}_help_books)
  endforeach()
endfunction()

# wrenfield_use_fast_allocator(<target>...)
#
# Links the programs that translate with mimalloc (Debian's libmimalloc-dev) when it was found: a translation
# allocates and frees many small blocks for every word, and mimalloc's thread-local free lists serve them
# markedly faster than the C library's allocator (a tenth to a sixth of the CPU time of a translation run, a
# fifth of a dictionary lookup). mimalloc takes over malloc and free when the program loads it, without any
# call into it, so it is linked even where the linker drops unreferenced libraries. Sanitizer builds keep
# the sanitizers' own allocator.
# The programs ask it at start for 2 MiB heap pages (platform/heap_pages.h), looking it up in the running
# process, so the libraries need no link to it.
function(wrenfield_use_fast_allocator)
  if(NOT TARGET mimalloc)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    if(TARGET ${target})
      target_link_libraries(${target} PRIVATE "-Wl,--push-state,--no-as-needed" mimalloc "-Wl,--pop-state")
    endif()
  endforeach()
endfunction()

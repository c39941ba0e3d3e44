# wrenfield_library(<name> DIR <folder> DEPS <targets...>)
#
# One static library per subsystem folder. Sources are the folder's own *.cpp/*.h
# (not its subfolders, which are libraries of their own); data files under
# data/<name>/ are compiled in as Qt resources below ":/<name>/"; tests are
# tests/<folder>/*.cpp, linked into one GoogleTest program <name>_tests.
# A folder without sources yet gives no target, so the tree builds at every stage.
function(wrenfield_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  set(src_dir "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}")
  file(GLOB sources CONFIGURE_DEPENDS "${src_dir}/*.cpp" "${src_dir}/*.h")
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

  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/data/${name}/*")
  if(data_files)
    qt_add_resources(${name} "${name}_data"
      PREFIX "/"
      BASE "${CMAKE_CURRENT_SOURCE_DIR}/data"
      FILES ${data_files})
  endif()

  if(WRENFIELD_TESTS)
    file(GLOB test_sources CONFIGURE_DEPENDS
      "${CMAKE_CURRENT_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp"
      "${CMAKE_CURRENT_SOURCE_DIR}/tests/${ARG_DIR}/*.h")
    if(test_sources)
      add_executable(${name}_tests ${test_sources})
      target_link_libraries(${name}_tests PRIVATE ${name} GTest::gtest GTest::gtest_main GTest::gmock)
      target_compile_definitions(${name}_tests PRIVATE
        WRENFIELD_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/${ARG_DIR}/fixtures")
      gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 120
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  endif()
endfunction()

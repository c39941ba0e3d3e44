# Test fixture: builds the English-German dictionaries from the installed lexicon into OUTPUT, only when
# they are missing or older than the lexicon, the import tool or a file of the core lexicon. Without the
# lexicon nothing is done (the tests that need the dictionaries report themselves skipped).
#   cmake -DIMPORTER=... -DLEXICON=... -DCORE=... -DOUTPUT=... -P build_dictionaries.cmake
if(NOT EXISTS "${LEXICON}")
  message(STATUS "no lexicon at ${LEXICON}: dictionaries not built")
  return()
endif()
# The run's report is the last file the import writes (the tests read its figures too).
set(stamp "${OUTPUT}/import-report.txt")
set(rebuild FALSE)
if(NOT EXISTS "${stamp}" OR "${LEXICON}" IS_NEWER_THAN "${stamp}" OR "${IMPORTER}" IS_NEWER_THAN "${stamp}")
  set(rebuild TRUE)
else()
  file(GLOB_RECURSE core_files "${CORE}/*")
  foreach(core_file IN LISTS core_files)
    if("${core_file}" IS_NEWER_THAN "${stamp}")
      set(rebuild TRUE)
    endif()
  endforeach()
endif()
if(NOT rebuild)
  message(STATUS "dictionaries in ${OUTPUT} are up to date")
  return()
endif()
file(MAKE_DIRECTORY "${OUTPUT}")
file(REMOVE "${stamp}")
execute_process(COMMAND "${IMPORTER}" --lexicon "${LEXICON}" --core "${CORE}" --output "${OUTPUT}" --quiet
                        --report "${stamp}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dictionary import failed (${result})")
endif()

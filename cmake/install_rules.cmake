# What "cmake --install" lays out (and what WrenfieldInstall installs from such a staged tree):
#
#   bin/                                   the programs
#   libexec/wrenfield/                     the tools (translate, dictionary-import)
#   share/wrenfield/                       the dictionaries and data
#   share/wrenfield/help/                  the help books
#   share/applications/<program>.desktop   the programs' desktop entries
#   share/icons/hicolor/scalable/apps/     their icons (<program>.svg)
#
# A program is installed when its target exists and is named in WRENFIELD_PROGRAMS; a file
# <program>.desktop or <program>.svg in the folder whose CMakeLists.txt defines the target is installed as
# its desktop entry or icon. So a program added later needs nothing here but its target.
include(GNUInstallDirs)

set(WRENFIELD_PROGRAMS Wrenfield WrenfieldExt WrenfieldFile WrenfieldPlugIn WrenfieldUnInstall WrenfieldUpdate
    WrenfieldInstall)
set(WRENFIELD_TOOLS translate dictionary-import)
set(WRENFIELD_INSTALL_DICTIONARIES "${CMAKE_BINARY_DIR}/translator" CACHE PATH
    "Folder of the built dictionaries that cmake --install copies into share/wrenfield (skipped when it holds none)")
# The dictionary data files with the key indexes written beside them (the user's own files, such as user
# dictionaries, are never part of a package).
set(WRENFIELD_DICTIONARY_PATTERNS
    *.sg *.sgx *.szw *.so *.sp *.spl *.skt *.skl *.skp *.snw *.sx *.sr *.sz *.sdt *.str *.swm *.keys)

function(wrenfield_install_rules)
  foreach(program IN LISTS WRENFIELD_PROGRAMS)
    if(NOT TARGET ${program})
      continue()
    endif()
    install(TARGETS ${program} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    get_target_property(program_dir ${program} SOURCE_DIR)
    if(EXISTS "${program_dir}/${program}.desktop")
      install(FILES "${program_dir}/${program}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    endif()
    if(EXISTS "${program_dir}/${program}.svg")
      install(FILES "${program_dir}/${program}.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
    endif()
  endforeach()

  foreach(tool IN LISTS WRENFIELD_TOOLS)
    if(TARGET ${tool})
      install(TARGETS ${tool} RUNTIME DESTINATION "${CMAKE_INSTALL_LIBEXECDIR}/wrenfield")
    endif()
  endforeach()

  # The data folder always exists; the dictionaries go into it when they have been built.
  install(DIRECTORY DESTINATION "${CMAKE_INSTALL_DATADIR}/wrenfield")
  # The help books the programs show.
  install(DIRECTORY "${PROJECT_SOURCE_DIR}/data/help" DESTINATION "${CMAKE_INSTALL_DATADIR}/wrenfield")
  install(CODE "
    set(dictionaries \"${WRENFIELD_INSTALL_DICTIONARIES}\")
    set(files \"\")
    foreach(pattern ${WRENFIELD_DICTIONARY_PATTERNS})
      file(GLOB found \"\${dictionaries}/\${pattern}\")
      list(APPEND files \${found})
    endforeach()
    if(files)
      file(INSTALL \${files} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/wrenfield\")
    else()
      message(STATUS \"No dictionaries in \${dictionaries}: share/wrenfield stays empty\")
    endif()
  ")
endfunction()

# Installing: the program, the shipped disk, the desktop's launcher, icons, metainfo and manual
# page, and the documentation. `cmake --install build [--prefix DIR]`; see docs/desktop.md.

# The documentation folder is named after the package, not after the CMake project.
set(CMAKE_INSTALL_DOCDIR "share/doc/cobalt-math" CACHE PATH "Documentation (DATAROOTDIR/doc/cobalt-math)")
include(GNUInstallDirs)

# The desktop's name for the package: the launcher's and the metainfo's file names.
set(COBALT_APP_ID "org.example.cobalt_math")
set(COBALT_ICON_SIZES 16 32 48 64 128 256)

# The program looks for the shipped disk in share/cobalt-math/data of a folder above its own.
if(NOT CMAKE_INSTALL_DATADIR STREQUAL "share" OR IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
  message(WARNING "cobalt finds its shipped disk only in PREFIX/share/cobalt-math/data with the program "
                  "in a folder of PREFIX: an installed copy with DATADIR=${CMAKE_INSTALL_DATADIR} and "
                  "BINDIR=${CMAKE_INSTALL_BINDIR} needs COBALT_DATA_SOURCE set")
endif()

install(TARGETS cobalt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/cobalt-math/data)

# The icon is drawn from the package's own font at build time (host/screen/icon.h).
add_executable(cobalt_make_icons ${CMAKE_SOURCE_DIR}/desktop/make_icons.cpp)
target_link_libraries(cobalt_make_icons PRIVATE cobalt_host)
set(COBALT_ICON_FOLDER ${CMAKE_BINARY_DIR}/icons)
set(icon_files ${COBALT_ICON_FOLDER}/hicolor/scalable/apps/cobalt-math.svg)
foreach(size IN LISTS COBALT_ICON_SIZES)
  list(APPEND icon_files ${COBALT_ICON_FOLDER}/hicolor/${size}x${size}/apps/cobalt-math.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
                   COMMAND cobalt_make_icons ${COBALT_ICON_FOLDER} ${COBALT_ICON_SIZES}
                   DEPENDS cobalt_make_icons
                   COMMENT "Drawing the icons")
add_custom_target(cobalt_icons ALL DEPENDS ${icon_files})
install(DIRECTORY ${COBALT_ICON_FOLDER}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The launcher names the program by its full path, which is known only when installing
# (`cmake --install --prefix` may choose another prefix than the build's).
set(desktop_file ${CMAKE_BINARY_DIR}/${COBALT_APP_ID}.desktop)
install(CODE "
  set(bindir \"${CMAKE_INSTALL_BINDIR}\")
  if(NOT IS_ABSOLUTE \"\${bindir}\")
    set(bindir \"\${CMAKE_INSTALL_PREFIX}/\${bindir}\")
  endif()
  set(COBALT_INSTALLED_BINARY \"\${bindir}/cobalt\")
  configure_file(\"${CMAKE_SOURCE_DIR}/desktop/${COBALT_APP_ID}.desktop.in\" \"${desktop_file}\" @ONLY)
")
install(FILES ${desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${COBALT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/cobalt.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# docs/ is the package's documentation; its history (CHANGELOG.md) stays with the sources.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

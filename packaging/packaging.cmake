# The game as a desktop program: a menu entry, the icon in the freedesktop sizes, AppStream
# metainfo, a manual page, and the Debian package that CPack makes of it all:
#     cpack --config build/CPackConfig.cmake -B build/package
set(LITQUIZ_HOMEPAGE "https://litquiz.org" CACHE STRING "The game's home page, named in the package and its metainfo")
set(LITQUIZ_MAINTAINER "litquiz developers <developers@litquiz.org>" CACHE STRING "Maintainer of the package")
set(LITQUIZ_APP_ID org.litquiz.game)
set(PKG_SRC ${CMAKE_CURRENT_LIST_DIR})
set(PKG_OUT ${CMAKE_BINARY_DIR}/packaging)
set(LITQUIZ_VERSION ${PROJECT_VERSION})

# ---- the icon, drawn at each size by the SVG renderer the game itself draws with --------
add_executable(litquiz_icon ${PKG_SRC}/icon_png.cpp)
target_link_libraries(litquiz_icon PRIVATE PkgConfig::SDL2)
set(LITQUIZ_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(ICON_PNGS)
foreach(size ${LITQUIZ_ICON_SIZES})
  set(png ${PKG_OUT}/icons/${size}x${size}/litquiz.png)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PKG_OUT}/icons/${size}x${size}
                     COMMAND litquiz_icon ${PKG_SRC}/litquiz.svg ${size} ${png}
                     DEPENDS litquiz_icon ${PKG_SRC}/litquiz.svg VERBATIM)
  list(APPEND ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PKG_SRC}/litquiz.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# ---- texts: metainfo, manual page, changelog and copyright -------------------------------
configure_file(${PKG_SRC}/${LITQUIZ_APP_ID}.metainfo.xml.in ${PKG_OUT}/${LITQUIZ_APP_ID}.metainfo.xml @ONLY)
configure_file(${PKG_SRC}/litquiz.6 ${PKG_OUT}/litquiz.6 @ONLY)
configure_file(${PKG_SRC}/changelog.in ${PKG_OUT}/changelog @ONLY)
configure_file(${PKG_SRC}/copyright ${PKG_OUT}/copyright @ONLY)
find_program(LITQUIZ_GZIP gzip REQUIRED)
set(GZIPPED)
foreach(f litquiz.6 changelog)
  # -n: no name or time inside, so the same text packs to the same bytes
  add_custom_command(OUTPUT ${PKG_OUT}/${f}.gz
                     COMMAND ${LITQUIZ_GZIP} -9nkf ${PKG_OUT}/${f}
                     DEPENDS ${PKG_OUT}/${f} VERBATIM)
  list(APPEND GZIPPED ${PKG_OUT}/${f}.gz)
endforeach()
add_custom_target(litquiz_desktop ALL DEPENDS ${ICON_PNGS} ${GZIPPED})

install(FILES ${PKG_SRC}/${LITQUIZ_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PKG_OUT}/${LITQUIZ_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PKG_OUT}/litquiz.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PKG_OUT}/changelog.gz ${PKG_OUT}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# ---- the Debian package ------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME litquiz)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${LITQUIZ_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "literature quiz: poets from poems, writers from portraits")
set(CPACK_PACKAGE_DESCRIPTION
    "A quiz on Russian literature, in Russian. Name the poet from the opening
lines of a poem, spell a one-word answer on a Cyrillic keyboard, or name the
writer from a portrait. Three modes of 18 levels each, lives shown as quills,
a clock for every question, hints, a coin shop, achievements and quiet sounds.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LITQUIZ_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-paratype)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The program in /usr/games, the fonts links to fonts-paratype's files (stage_deb.cmake).
set(CPACK_PRE_BUILD_SCRIPTS ${PKG_SRC}/stage_deb.cmake)
set(CPACK_LITQUIZ_FONT_DIR ${LITQUIZ_FONT_DIR})
set(CPACK_LITQUIZ_DATA_SUBDIR ${LITQUIZ_DATA_SUBDIR})
set(CPACK_LITQUIZ_APP_ID ${LITQUIZ_APP_ID})
include(CPack)

# Made in the build folder and checked as a test: contents, lintian, the desktop entry and
# metainfo validators, and the packed game run from where it was unpacked.
if(LITQUIZ_TESTS)
  string(REPLACE ";" "," sizes "${LITQUIZ_ICON_SIZES}")
  add_test(NAME package.deb
           COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DCPACK=${CMAKE_CPACK_COMMAND}
                   -DSIZES=${sizes} -DAPP_ID=${LITQUIZ_APP_ID} -DFONT_DIR=${LITQUIZ_FONT_DIR}
                   -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/scenarios/sound_switch.scn
                   -P ${PKG_SRC}/check_deb.cmake)
  set_tests_properties(package.deb PROPERTIES TIMEOUT 600)
endif()

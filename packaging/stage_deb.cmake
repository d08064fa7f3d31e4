# Run by CPack on the staged package, before it is packed: Debian's layout for a game.
# - The program goes to /usr/games, where Debian keeps games (the game finds its assets
#   from there as from /usr/bin: ../share/litquiz), and the menu entry runs it there.
# - The fonts the build copied into the asset folder become links to the fonts-paratype
#   package's own files (the package depends on it), so it carries no second copy.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${root}/bin/litquiz")
  message(FATAL_ERROR "no program staged in ${root}/bin")
endif()
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/litquiz" "${root}/games/litquiz")
file(GLOB left "${root}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${root}/bin")
endif()
# /usr/games is on a player's PATH but not on every one (root's, some session managers'):
# the menu entry names the program by its full path.
set(entry "${root}/share/applications/${CPACK_LITQUIZ_APP_ID}.desktop")
file(READ "${entry}" text)
string(REGEX REPLACE "\nExec=litquiz" "\nExec=${CPACK_PACKAGING_INSTALL_PREFIX}/games/litquiz" text "${text}")
file(WRITE "${entry}" "${text}")

file(GLOB fonts "${root}/${CPACK_LITQUIZ_DATA_SUBDIR}/fonts/*.ttf")
if(NOT fonts)
  message(FATAL_ERROR "no fonts staged in ${root}/${CPACK_LITQUIZ_DATA_SUBDIR}/fonts")
endif()
set(installed_fonts "${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_LITQUIZ_DATA_SUBDIR}/fonts")
foreach(f ${fonts})
  get_filename_component(name ${f} NAME)
  if(NOT EXISTS "${CPACK_LITQUIZ_FONT_DIR}/${name}")
    message(FATAL_ERROR "${name} is not in ${CPACK_LITQUIZ_FONT_DIR}")
  endif()
  # Relative, as Debian wants a link within /usr to be.
  file(RELATIVE_PATH target "${installed_fonts}" "${CPACK_LITQUIZ_FONT_DIR}/${name}")
  file(REMOVE ${f})
  file(CREATE_LINK ${target} ${f} SYMBOLIC)
endforeach()

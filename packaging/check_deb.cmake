# Makes the .deb in the build folder and checks it: what it holds, what it depends on,
# lintian, the desktop entry and metainfo validators (each where installed), and the game
# unpacked from it running a script.
set(out ${BUILD}/package)
file(REMOVE_RECURSE ${out})
execute_process(COMMAND ${CPACK} --config ${BUILD}/CPackConfig.cmake -B ${out}
                RESULT_VARIABLE rc OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${said}")
endif()
file(GLOB deb ${out}/litquiz_*.deb)
list(LENGTH deb n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${out}, found: ${deb}")
endif()
file(SIZE ${deb} bytes)
message(STATUS "${deb}: ${bytes} bytes")

# 1. What it holds.
execute_process(COMMAND dpkg-deb -c ${deb} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot read ${deb}")
endif()
set(wanted ./usr/games/litquiz ./usr/share/applications/${APP_ID}.desktop
    ./usr/share/metainfo/${APP_ID}.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/litquiz.svg
    ./usr/share/man/man6/litquiz.6.gz ./usr/share/doc/litquiz/copyright ./usr/share/doc/litquiz/changelog.gz
    ./usr/share/litquiz/manifest.txt ./usr/share/litquiz/s_bg_menu.svg ./usr/share/litquiz/s_sound_on.svg
    ./usr/share/litquiz/sounds/right.wav ./usr/share/litquiz/sounds/tick.wav)
string(REPLACE "," ";" sizes "${SIZES}")
foreach(s ${sizes})
  list(APPEND wanted ./usr/share/icons/hicolor/${s}x${s}/apps/litquiz.png)
endforeach()
foreach(path ${wanted})
  string(FIND "${listing}" " ${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${path} is not in the package:\n${listing}")
  endif()
endforeach()
# The fonts are links into fonts-paratype, not copies.
if(NOT listing MATCHES "/usr/share/litquiz/fonts/PTS55F.ttf -> ../../fonts/truetype/paratype/PTS55F.ttf")
  message(FATAL_ERROR "the fonts should be links to fonts-paratype's:\n${listing}")
endif()

# 2. What it needs.
execute_process(COMMAND dpkg-deb -f ${deb} Depends OUTPUT_VARIABLE depends)
foreach(d fonts-paratype libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0)
  if(NOT depends MATCHES "${d}")
    message(FATAL_ERROR "Depends lacks ${d}: ${depends}")
  endif()
endforeach()
# The sounds are mixed on SDL's own device: no mixing library and its codecs to load.
if(depends MATCHES "mixer")
  message(FATAL_ERROR "Depends names a mixing library: ${depends}")
endif()

# 3. Lintian: no error (warnings are printed, not failed on).
find_program(LINTIAN lintian)
if(LINTIAN)
  execute_process(COMMAND ${LINTIAN} --fail-on error ${deb} RESULT_VARIABLE rc OUTPUT_VARIABLE said ERROR_VARIABLE said)
  message(STATUS "lintian (${rc}):\n${said}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lintian found errors")
  endif()
else()
  message(STATUS "lintian not installed: not run")
endif()

# 4. The unpacked package: the desktop entry and metainfo validate, and the game runs.
set(root ${out}/unpacked)
execute_process(COMMAND dpkg-deb -x ${deb} ${root} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${deb}")
endif()
file(STRINGS ${root}/usr/share/applications/${APP_ID}.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=/usr/games/litquiz")
  message(FATAL_ERROR "the menu entry should run /usr/games/litquiz: ${exec}")
endif()
find_program(DESKTOP_VALIDATE desktop-file-validate)
if(DESKTOP_VALIDATE)
  execute_process(COMMAND ${DESKTOP_VALIDATE} ${root}/usr/share/applications/${APP_ID}.desktop
                  RESULT_VARIABLE rc OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT rc EQUAL 0 OR said MATCHES "error:")
    message(FATAL_ERROR "desktop-file-validate:\n${said}")
  endif()
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${root}/usr/share/metainfo/${APP_ID}.metainfo.xml
                  RESULT_VARIABLE rc OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate:\n${said}")
  endif()
endif()
# The fonts' links point into fonts-paratype, which the package depends on: the unpacked
# tree gets that package's folder from this machine.
file(MAKE_DIRECTORY ${root}/usr/share/fonts/truetype)
file(CREATE_LINK ${FONT_DIR} ${root}/usr/share/fonts/truetype/paratype SYMBOLIC)
execute_process(COMMAND ${root}/usr/games/litquiz --headless --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE said ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the packed game did not run (${rc}):\n${said}\n${err}")
endif()
file(REMOVE_RECURSE ${root})

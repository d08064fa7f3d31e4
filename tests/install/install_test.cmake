# The game finds its assets when installed under a prefix, and refuses to start, naming the
# folder, when they are missing or incomplete.
set(work ${BUILD}/install-test)
file(REMOVE_RECURSE ${work})

# 1. Installed under a prefix of its own: runs a script from there.
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${work}/prefix
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed: ${err}")
endif()
execute_process(COMMAND ${work}/prefix/bin/litquiz --headless --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game did not run (${rc}):\n${out}\n${err}")
endif()

# 2. The binary alone, away from any assets: a message that says where it looked.
file(MAKE_DIRECTORY ${work}/alone)
file(COPY ${BIN} DESTINATION ${work}/alone)
execute_process(COMMAND ${work}/alone/litquiz --headless --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "cannot find the game's pictures and fonts" OR NOT err MATCHES "alone/assets")
  message(FATAL_ERROR "a binary with no assets must refuse to start (${rc}):\n${out}\n${err}")
endif()

# 3. Assets with a font missing: the message names the folder and the file.
file(COPY ${work}/prefix/share/litquiz/ DESTINATION ${work}/alone/assets)
file(REMOVE ${work}/alone/assets/fonts/PTF55F.ttf)
execute_process(COMMAND ${work}/alone/litquiz --headless --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "alone/assets" OR NOT err MATCHES "PTF55F.ttf is missing")
  message(FATAL_ERROR "incomplete assets must stop the game (${rc}):\n${out}\n${err}")
endif()
file(REMOVE_RECURSE ${work})

# docs/kinds.md is what `litquiz --list-kinds` prints: run it and compare.
execute_process(COMMAND ${BIN} --list-kinds OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "litquiz --list-kinds failed (${status})")
endif()
file(READ ${DOC} written)
if(NOT listed STREQUAL written)
  message(FATAL_ERROR "${DOC} differs from `litquiz --list-kinds`; write it again with\n"
                      "  build/litquiz --list-kinds > docs/kinds.md")
endif()

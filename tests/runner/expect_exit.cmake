# Runs one scenario script and checks the runner's exit status and closing line.
execute_process(COMMAND ${BIN} --headless --script ${SCRIPT} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL ${EXPECT})
  message(FATAL_ERROR "exit status ${rc}, expected ${EXPECT}\n${out}\n${err}")
endif()
if(EXPECT EQUAL 1 AND NOT out MATCHES "0 passed, 1 failed\n?$")
  message(FATAL_ERROR "closing line missing:\n${out}")
endif()

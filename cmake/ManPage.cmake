# cmake -DGAME=path/to/regolith -DOUT=regolith.6 -P ManPage.cmake
# Writes the manual page the game prints, and fails the build if the game cannot print it.
execute_process(COMMAND ${GAME} --man-page OUTPUT_FILE ${OUT}.new RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUT}.new)
  message(FATAL_ERROR "${GAME} --man-page failed: ${status}")
endif()
file(RENAME ${OUT}.new ${OUT})

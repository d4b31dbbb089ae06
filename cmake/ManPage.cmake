# cmake -DGAME=path/to/regolith -DOUT=regolith.6 -P ManPage.cmake
# Writes the manual page the game prints, and fails the build if the game cannot print it; beside it
# the gzipped copy that is installed, as Debian keeps its manual pages.
execute_process(COMMAND ${GAME} --man-page OUTPUT_FILE ${OUT}.new RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUT}.new)
  message(FATAL_ERROR "${GAME} --man-page failed: ${status}")
endif()
file(RENAME ${OUT}.new ${OUT})
execute_process(COMMAND gzip -9 -n -c ${OUT} OUTPUT_FILE ${OUT}.gz RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip of ${OUT} failed: ${status}")
endif()

# SPDX-License-Identifier: MIT
# The package is built from a tree without tests, benchmarks and examples:
# configure that tree as scripts/package.sh does and look at what it would
# build. Expects SOURCE_DIR and WORK_DIR.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${SOURCE_DIR}/scripts/package.sh --configure-only ${WORK_DIR}
  RESULT_VARIABLE configured ERROR_VARIABLE errors)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the package's tree does not configure: ${errors}")
endif()
execute_process(COMMAND ninja -C ${WORK_DIR} -t targets all OUTPUT_VARIABLE targets RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "the package's tree lists no targets")
endif()
string(REGEX MATCHALL "(^|\n)[^:\n]*(tst_|bench_|example|pressel-sheet)[^:\n]*:" unwanted "${targets}")
if(unwanted)
  message(FATAL_ERROR "the package's tree builds what it does not ship:${unwanted}")
endif()
if(NOT targets MATCHES "(^|\n)quillora:")
  message(FATAL_ERROR "the package's tree does not build the program")
endif()
file(REMOVE_RECURSE ${WORK_DIR})

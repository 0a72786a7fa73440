# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks the installed layout:
# the private host library without a development symlink, no test-only
# plugins, and a program that creates its components from the installed
# plugin folder (never from the build tree). BUILT lists the class
# identifiers whose libraries this tree builds: each one the self-check
# reports must have been created.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} "")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install into ${STAGE} failed: ${status}")
endif()

file(GLOB host_libraries ${STAGE}/${PRIVATE_LIB_DIR}/libquillora-platform.so*)
if(NOT host_libraries)
  message(FATAL_ERROR "the host library is not in ${PRIVATE_LIB_DIR}")
endif()
if(EXISTS ${STAGE}/${PRIVATE_LIB_DIR}/libquillora-platform.so)
  message(FATAL_ERROR "the private host library was installed with a development symlink")
endif()
file(GLOB_RECURSE probes ${STAGE}/*quillora_probe*)
if(probes)
  message(FATAL_ERROR "a test-only plugin was installed: ${probes}")
endif()

execute_process(COMMAND ${STAGE}/${PROGRAM} --self-check
                OUTPUT_VARIABLE report ERROR_VARIABLE errors RESULT_VARIABLE status)
message(STATUS "self-check (status ${status}):\n${report}${errors}")
string(REPLACE "\n" ";" lines "${report}")
if(NOT report)
  message(FATAL_ERROR "the self-check named no component")
endif()
foreach(line IN LISTS lines)
  if(line MATCHES "^([^:]+): created from (.*)$")
    string(FIND "${CMAKE_MATCH_2}" "${STAGE}/${PLUGIN_DIR}/" at)
    if(NOT at EQUAL 0)
      message(FATAL_ERROR "${CMAKE_MATCH_1} came from ${CMAKE_MATCH_2}, outside ${STAGE}/${PLUGIN_DIR}")
    endif()
  elseif(line MATCHES "^([^:]+): NOT created" AND CMAKE_MATCH_1 IN_LIST BUILT)
    message(FATAL_ERROR "the installed program did not create ${CMAKE_MATCH_1}")
  endif()
endforeach()

# cmake -DBUILD_DIR=... -DWORK_DIR=... -DAPP_ID=... -P CheckInstall.cmake
# Installs the build into WORK_DIR through DESTDIR with the prefix /usr, as a
# package would, and checks that every file is where the program and the
# desktop look for it.
file(REMOVE_RECURSE ${WORK_DIR})
set(ENV{DESTDIR} ${WORK_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(root ${WORK_DIR}/usr)
set(expected
  bin/tolvane
  share/tolvane/Tolvane.bmp
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${root}/${file})
    message(FATAL_ERROR "missing from the installed tree: ${file}")
  endif()
endforeach()

# Nothing else: no tests, benchmarks or build leftovers.
file(GLOB_RECURSE installed RELATIVE ${root} ${root}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "the installed tree holds other files:\n${installed}")
endif()

# The program runs from there and answers without a display.
execute_process(COMMAND ${root}/bin/tolvane --version
  RESULT_VARIABLE result OUTPUT_VARIABLE version ERROR_VARIABLE version)
string(FIND "${version}" "Tolvane ${VERSION}\n" at)
if(NOT result EQUAL 0 OR NOT at EQUAL 0)
  message(FATAL_ERROR "bin/tolvane --version gave ${result}: ${version}")
endif()
message(STATUS "installed tree complete: ${installed}")

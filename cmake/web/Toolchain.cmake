# The browser build (the `web` preset): Debian's emscripten 3.1.6 (scripts/install-deps --web).
# Emscripten's own CMake platform file does the cross-compiling; this adds what the game's code needs of
# it on top: the C++20 pieces its libc++ 13 lacks (cmake/web/compat) and node's view of Debian's JavaScript
# modules, which the optimiser of a link needs (a node that is not Debian's own does not look there).
find_program(GYMKEEPER_EMCC emcc REQUIRED)
get_filename_component(_emcc_real "${GYMKEEPER_EMCC}" REALPATH)
get_filename_component(_emscripten_root "${_emcc_real}" DIRECTORY)
if(NOT EXISTS "${_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
  set(_emscripten_root /usr/share/emscripten)
endif()
include("${_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")

set(_compat "${CMAKE_CURRENT_LIST_DIR}/compat")
# C++ exceptions on: content errors throw and the engine's frame catches them. Emscripten's
# JavaScript-based exceptions, whose libc++ Debian ships prebuilt (wasm exceptions would need it rebuilt).
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -isystem ${_compat} -include ${_compat}/LibcxxGaps.h")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
if(EXISTS /usr/share/nodejs)
  set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
endif()

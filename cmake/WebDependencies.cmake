# The browser build's libraries: built for WebAssembly from Debian's source packages by
# scripts/build-web-deps (once per machine, cached outside the checkout), or emscripten's own (WebGL 2,
# its HTML5 and IndexedDB file system libraries). Defines the same targets and variables as the desktop's
# Dependencies.cmake, so the layers' CMakeLists read the same either way.
execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/build-web-deps"
  OUTPUT_VARIABLE GYMKEEPER_WEB_DEPS OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _deps_result)
if(NOT _deps_result EQUAL 0 OR NOT IS_DIRECTORY "${GYMKEEPER_WEB_DEPS}")
  message(FATAL_ERROR "scripts/build-web-deps failed; its messages are above")
endif()
message(STATUS "web libraries: ${GYMKEEPER_WEB_DEPS}")
set(_include "${GYMKEEPER_WEB_DEPS}/include")
set(_lib "${GYMKEEPER_WEB_DEPS}/lib")

function(_web_library name)
  cmake_parse_arguments(ARG "" "FILE" "INCLUDES;DEFINES;LINK" ${ARGN})
  if(ARG_FILE)
    add_library(${name} STATIC IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION "${_lib}/${ARG_FILE}")
  else()
    add_library(${name} INTERFACE IMPORTED GLOBAL)
  endif()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
    INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}" INTERFACE_LINK_LIBRARIES "${ARG_LINK}")
endfunction()

_web_library(nlohmann_json::nlohmann_json INCLUDES "${_include}")
# Header-only: no compiled spdlog or fmt is built for the browser.
_web_library(fmt::fmt INCLUDES "${_include}" DEFINES FMT_HEADER_ONLY)
_web_library(spdlog::spdlog INCLUDES "${_include}" DEFINES SPDLOG_FMT_EXTERNAL LINK fmt::fmt)
_web_library(SQLite::SQLite3 FILE libsqlite3.a INCLUDES "${_include}")
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
set(HTTP_LIBRARIES "")  # the page sends no HTTP: the error reporter is off in the browser

set(GLM_INCLUDE_DIR "${_include}")
set(TWEENY_INCLUDE_DIR "${_include}")
set(STB_INCLUDE_DIR "${_include}")
set(RECAST_INCLUDE_DIR "${_include}")
set(RECAST_LIBRARY "${_lib}/libRecast.a")
set(DETOUR_LIBRARY "${_lib}/libDetour.a")
set(DETOUR_CROWD_LIBRARY "${_lib}/libDetourCrowd.a")

if(GYMKEEPER_WINDOW)
  _web_library(SDL2::SDL2 FILE libSDL2.a INCLUDES "${_include}/SDL2")
  _web_library(SDL2::mixer FILE libSDL2_mixer.a LINK SDL2::SDL2)
  # emcc puts its own SDL 1 headers on the system include path, ahead of any -isystem of ours: SDL 2's are
  # searched first as a plain include, and still counted as a system library's (no warnings of ours in them).
  set_target_properties(SDL2::SDL2 PROPERTIES IMPORTED_NO_SYSTEM ON
    INTERFACE_COMPILE_OPTIONS "--system-header-prefix=SDL")
  set(IMGUI_INCLUDE_DIR "${_include}/imgui")
  set(IMGUI_LIBRARY "${_lib}/libimgui.a")
  # GL comes from emscripten's WebGL library; Dear ImGui's stb parts are inside its own library here.
  set(RENDER_LIBRARIES SDL2::SDL2 SDL2::mixer ${IMGUI_LIBRARY})
endif()

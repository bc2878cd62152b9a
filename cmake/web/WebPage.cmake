# The browser build's output, all in build/web: index.html, gymkeeper.js and gymkeeper.wasm, and
# gymkeeper.data, the packed content and fonts, which the page unpacks into its memory at start.
set(_page "${PROJECT_SOURCE_DIR}/src/render/web/page")
set(_fonts /usr/share/fonts/truetype/dejavu)
foreach(_font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS "${_fonts}/${_font}")
    message(FATAL_ERROR "${_fonts}/${_font} is missing (scripts/install-deps installs fonts-dejavu-core)")
  endif()
endforeach()

add_executable(gymkeeper "${PROJECT_SOURCE_DIR}/src/app/web/main.cpp")
target_link_libraries(gymkeeper PRIVATE gymkeeper_app gymkeeper_warnings)
set_target_properties(gymkeeper PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
target_link_options(gymkeeper PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  # SDL's audio resumes Web Audio on the first touch or key through emscripten's helper, and calls back
  # into the program with dynCall (named in a file: a shell would read their "$" as its own).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_page}/library-functions.json"
  "-sEXPORTED_FUNCTIONS=[_main,_gymkeeper_dump_state,_gymkeeper_page_visibility]"
  "-sEXPORTED_RUNTIME_METHODS=[UTF8ToString]"
  "SHELL:--pre-js ${_page}/store.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
  "SHELL:--exclude-file *.md"
  "SHELL:--preload-file ${_fonts}/DejaVuSans.ttf@${_fonts}/DejaVuSans.ttf"
  "SHELL:--preload-file ${_fonts}/DejaVuSans-Bold.ttf@${_fonts}/DejaVuSans-Bold.ttf")
# The content is packed at link time: a changed content file relinks the page.
file(GLOB_RECURSE _content CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/*")
set_property(TARGET gymkeeper APPEND PROPERTY LINK_DEPENDS ${_content} "${_page}/store.js")
add_custom_command(TARGET gymkeeper POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${_page}/index.html" "${CMAKE_BINARY_DIR}/index.html")

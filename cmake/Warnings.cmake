# Every target of ours compiles with these; CI treats warnings as errors.
# -Wno-restrict: g++ 12 at -O3 reports false overlaps inside libstdc++'s own string concatenation.
add_library(gymkeeper_warnings INTERFACE)
target_compile_options(gymkeeper_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wold-style-cast -Woverloaded-virtual -Wno-restrict -Werror)

add_library(gymkeeper_sanitize INTERFACE)
if(GYMKEEPER_SANITIZE)
  target_compile_options(gymkeeper_sanitize INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(gymkeeper_sanitize INTERFACE -fsanitize=address,undefined)
endif()

# Every target of ours compiles with these; CI treats warnings as errors.
# -Wno-restrict: g++ 12 at -O3 reports false overlaps inside libstdc++'s own string concatenation.
# The fuzz build is clang's, which warns about things g++ does not; there the warnings stay warnings.
add_library(gymkeeper_warnings INTERFACE)
target_compile_options(gymkeeper_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wold-style-cast -Woverloaded-virtual)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(gymkeeper_warnings INTERFACE -Wno-restrict)
endif()
if(NOT GYMKEEPER_FUZZ)
  target_compile_options(gymkeeper_warnings INTERFACE -Werror)
endif()

add_library(gymkeeper_sanitize INTERFACE)
if(GYMKEEPER_SANITIZE)
  target_compile_options(gymkeeper_sanitize INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(gymkeeper_sanitize INTERFACE -fsanitize=address,undefined)
endif()
# Coverage for libFuzzer in everything the fuzz targets reach; the targets link the fuzzer itself.
# clang 14 cannot emit UBSan's function-type check in coroutines ("Cannot represent a difference across
# sections"), so that one check is left out there.
if(GYMKEEPER_FUZZ)
  target_compile_options(gymkeeper_sanitize INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

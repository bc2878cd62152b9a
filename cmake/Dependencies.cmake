# Everything comes from Debian's packages (scripts/install-deps); nothing is downloaded here.
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
# The test and benchmark libraries are needed only by the builds that make tests or benchmarks.
if(GYMKEEPER_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(GYMKEEPER_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
find_package(Threads REQUIRED)

find_path(GLM_INCLUDE_DIR glm/glm.hpp REQUIRED)
find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)
find_path(STB_INCLUDE_DIR stb/stb_image_write.h stb_image_write.h REQUIRED)
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)  # the path corridor the agents walk

if(GYMKEEPER_WINDOW)
  find_package(SDL2 REQUIRED)
  pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
  find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
  find_library(IMGUI_LIBRARY imgui REQUIRED)
  # Debian builds Dear ImGui against the system stb (its font rasteriser and rect packer live there).
  find_library(STB_LIBRARY stb REQUIRED)
endif()

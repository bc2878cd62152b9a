#pragma once

#include <cstdint>

// The screen resolutions the shell offers, by their short side.
enum class ResolutionType : int32_t { Native = 0, _720 = 1, _900 = 2, _1080 = 3 };

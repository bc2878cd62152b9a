// Checks a screenshot of the game: it must be a readable PNG of the expected size that shows a picture
// (enough distinct colours), not an empty or single-colour frame. Used by scripts/render-check.
//   gymkeeper_pngcheck FILE [--size WxH] [--min-colors N]
// Prints what it found; exit code 0 when the picture passes, 1 when it does not, 2 for bad arguments.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <unordered_set>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

int Usage(const std::string& problem) {
  std::cerr << "gymkeeper_pngcheck: " << problem << "\n"
            << "usage: gymkeeper_pngcheck FILE [--size WxH] [--min-colors N]\n";
  return 2;
}

// Both numbers must be above zero, which leaves a width of 0 free to mean that no size was asked
// for.
bool ParseSize(const std::string& text, int& width, int& height) {
  return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

}  // namespace

// Arguments are checked in full before the image is opened, so a bad flag returns 2 even when the
// file is unreadable. An unreadable file returns 1, like a picture that fails a check.
int main(int argc, char** argv) {
  if (argc < 2) return Usage("missing file");
  const std::string file = argv[1];
  int wantWidth = 0;
  int wantHeight = 0;
  long minColors = 16;
  for (int i = 2; i < argc; ++i) {
    const std::string flag = argv[i];
    // Every flag takes a value, so one at the end of the line is refused before its name is looked
    // at.
    if (i + 1 >= argc) return Usage(flag + ": missing value");
    const std::string value = argv[++i];
    if (flag == "--size") {
      if (!ParseSize(value, wantWidth, wantHeight)) return Usage("--size: '" + value + "' is not WxH");
    } else if (flag == "--min-colors") {
      char* end = nullptr;
      minColors = std::strtol(value.c_str(), &end, 10);
      // Text left after the digits, as in "12a", is refused; an empty value parses as 0 and fails
      // the lower bound.
      if (*end != '\0' || minColors < 1) return Usage("--min-colors: '" + value + "' is not a count");
    } else {
      return Usage("unknown flag '" + flag + "'");
    }
  }

  int width = 0;
  int height = 0;
  int channels = 0;
  // Asking for 4 channels makes stb expand each pixel to RGBA, so the loop below can step by 4
  // whatever the file holds.
  unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    std::cout << file << ": not a readable PNG (" << stbi_failure_reason() << ")\n";
    return 1;
  }
  std::unordered_set<uint32_t> colors;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  for (size_t i = 0; i < count; ++i) {
    const unsigned char* p = pixels + i * 4;
    // Packs red, green and blue into one key, so 255, 128, 0 becomes 0xFF8000. Alpha is left out:
    // pixels that differ only in transparency count as one colour.
    colors.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
  }
  stbi_image_free(pixels);

  std::cout << file << ": " << width << "x" << height << ", " << colors.size() << " distinct colours\n";
  // Both checks run even if the first fails, so one run reports a wrong size and too few colours
  // together.
  bool ok = true;
  if (wantWidth && (width != wantWidth || height != wantHeight)) {
    std::cout << "  expected " << wantWidth << "x" << wantHeight << "\n";
    ok = false;
  }
  if (static_cast<long>(colors.size()) < minColors) {
    std::cout << "  expected at least " << minColors << " distinct colours: the frame shows almost nothing\n";
    ok = false;
  }
  return ok ? 0 : 1;
}

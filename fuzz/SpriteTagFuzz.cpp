// The inline sprite tags of UI text: any text parses.
#include "FuzzInput.h"
#include "engine/ui/SpriteTagParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto runs = engine::ui::SpriteTagParser::Parse(fuzz::Text(data, size));
  (void)runs;
  return 0;
}

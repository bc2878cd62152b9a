// <execinfo.h> for the browser build, which has no glibc: the engine log's stack traces come from the
// browser's own stack, which names the WebAssembly functions. backtrace gives each frame's line number in
// that stack, backtrace_symbols the lines (one malloc'd block, freed with free, as glibc's).
#pragma once

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace execinfo_detail {

inline std::vector<std::string> StackLines() {
  constexpr int kFlags = EM_LOG_C_STACK | EM_LOG_NO_PATHS;
  const int length = emscripten_get_callstack(kFlags, nullptr, 0);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length), '\0');
  emscripten_get_callstack(kFlags, text.data(), length);
  text.resize(std::strlen(text.c_str()));
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace execinfo_detail

inline int backtrace(void** frames, int size) {
  const int count = std::min(size, static_cast<int>(execinfo_detail::StackLines().size()));
  for (int i = 0; i < count; ++i) frames[i] = reinterpret_cast<void*>(static_cast<intptr_t>(i));
  return count;
}

inline char** backtrace_symbols(void* const* frames, int count) {
  if (count <= 0) return nullptr;
  const std::vector<std::string> lines = execinfo_detail::StackLines();
  size_t bytes = sizeof(char*) * static_cast<size_t>(count);
  std::vector<std::string> picked;
  for (int i = 0; i < count; ++i) {
    const size_t line = static_cast<size_t>(reinterpret_cast<intptr_t>(frames[i]));
    picked.push_back(line < lines.size() ? lines[line] : std::string("?"));
    bytes += picked.back().size() + 1;
  }
  char** symbols = static_cast<char**>(std::malloc(bytes));
  if (!symbols) return nullptr;
  char* text = reinterpret_cast<char*>(symbols + count);
  for (int i = 0; i < count; ++i) {
    symbols[i] = text;
    std::memcpy(text, picked[static_cast<size_t>(i)].c_str(), picked[static_cast<size_t>(i)].size() + 1);
    text += picked[static_cast<size_t>(i)].size() + 1;
  }
  return symbols;
}

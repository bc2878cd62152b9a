// Replays a corpus through a fuzz target's entry point, the way libFuzzer replays one: the empty input,
// then every file under the folders (and the files) named on the command line, once each, in name order.
// The normal build links each target to this, so every target keeps compiling and its seeds and the
// inputs that once crashed a reader keep passing in ./test without clang. A reader that crashes or traps
// ends the program; the last input it names is the one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void Feed(const std::string& bytes) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " FOLDER_OR_FILE...\n";
    return 2;
  }
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path named = argv[i];
    if (std::filesystem::is_directory(named)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(named))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    } else if (std::filesystem::is_regular_file(named)) {
      inputs.push_back(named);
    } else {
      // A corpus folder that moved would otherwise pass with nothing fed.
      std::cerr << argv[0] << ": no such file or folder: " << named.string() << "\n";
      return 2;
    }
  }
  std::sort(inputs.begin(), inputs.end());

  std::cout << "input: (empty)" << std::endl;
  Feed({});
  for (const auto& input : inputs) {
    std::cout << "input: " << input.string() << std::endl;
    std::ifstream file(input, std::ios::binary);
    Feed(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
  }
  std::cout << inputs.size() << " inputs read without a finding\n";
  return inputs.empty() ? 1 : 0;
}

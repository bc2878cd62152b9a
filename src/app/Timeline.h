#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

// --timeline FILE.csv: one row per simulated second while a gym is played, read off the state dump.
//   time,gym,cash,level,progress,customers,bought,purchases
// time is whole simulated seconds since the start, bought the number of places bought in the gym, and
// purchases the ids of the places bought since the row before and of those upgraded, as id@level (the
// 0-based level reached), separated by spaces (empty mostly), so a report can mark when each area and the
// elevator were bought and how long the player went without buying anything.
class Timeline {
 public:
  // Creates or empties the file and writes the header. Throws std::runtime_error naming the file.
  explicit Timeline(const std::filesystem::path& path);

  // Called after every frame with the simulated time; writes a row each time a whole second is passed.
  void AfterFrame(double seconds);
  // The row for one dump; public so a test can feed dumps it made up.
  void WriteRow(long second, const nlohmann::ordered_json& dump);
  // Flushes; throws std::runtime_error naming the file when something could not be written.
  void Finish();

 private:
  std::filesystem::path _path;
  std::ofstream _out;
  long _nextSecond = 1;
  int _hotel = -1;
  std::set<std::string> _bought;
  std::map<std::string, int> _levels;  // each bought place's level in the row before
};

}  // namespace app

#include "app/Timeline.h"

#include <cmath>
#include <stdexcept>

#include "game/flow/StateDump.h"

namespace app {

Timeline::Timeline(const std::filesystem::path& path) : _path(path), _out(path, std::ios::trunc) {
  // A failed open leaves the stream in a failed state, so the one check after the header covers
  // both.
  _out << "time,gym,cash,level,progress,customers,bought,purchases\n";
  if (!_out) throw std::runtime_error("cannot write the timeline " + path.string());
}

void Timeline::AfterFrame(double seconds) {
  // Summed frame times can land just under a whole second; the small margin counts 0.9999999999 as
  // 1.
  if (seconds + 1e-9 < static_cast<double>(_nextSecond)) return;
  const long second = static_cast<long>(std::floor(seconds + 1e-9));
  // A frame that jumps from 1.5 to 4.2 writes one row, for second 4, and the next is due at 5.
  _nextSecond = second + 1;
  const Game::StateDump dump = Game::StateDump::OfLiveGame();
  if (dump.root().contains("hotel")) WriteRow(second, dump.root());
}

void Timeline::WriteRow(long second, const nlohmann::ordered_json& dump) {
  const int hotel = dump.value("hotel", 0);
  // A new gym starts a fresh list: its places were never bought before the move.
  if (hotel != _hotel) {
    _bought.clear();
    _levels.clear();
  }
  const bool firstOfGym = hotel != _hotel;
  _hotel = hotel;
  int customers = 0;
  for (const auto& character : dump.value("characters", nlohmann::ordered_json::array()))
    if (character.value("kind", "") == "customer") ++customers;
  int bought = 0;
  std::string purchases;
  for (const auto& place : dump.value("places", nlohmann::ordered_json::array())) {
    if (!place.value("purchased", false)) continue;
    ++bought;
    const std::string id = place.value("id", "");
    // What the gym starts with bought is no purchase of this run.
    if (_bought.insert(id).second && !firstOfGym) purchases += (purchases.empty() ? "" : " ") + id;
    // An upgrade is named with the level it reached; the level a place was bought at is none.
    const int lvl = place.value("lvl", 0);
    const auto [known, firstSeen] = _levels.try_emplace(id, lvl);
    if (!firstSeen && lvl > known->second)
      purchases += (purchases.empty() ? "" : " ") + id + "@" + std::to_string(lvl);
    known->second = lvl;
  }
  _out << second << ',' << hotel << ',' << dump.value("cash", 0) << ',' << dump.value("level", 0) << ','
       << dump.value("progress", 0) << ',' << customers << ',' << bought << ',' << purchases << '\n';
}

void Timeline::Finish() {
  _out.flush();
  if (!_out) throw std::runtime_error("cannot write the timeline " + _path.string());
}

}  // namespace app

#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/flow/Log.h"

namespace Game {

// Reads a place's level table within its bounds. A stored level outside the table (a shorter table after
// a content change, a hand-edited store) is clamped to the nearest entry for this run and a warning
// names the place; the stored value is left as it is, so nothing is lost if the table grows back.
template <class Entry>
int ClampLvl(const std::vector<Entry>& lvls, int lvl, const std::string& id) {
  const int last = std::max(0, static_cast<int>(lvls.size()) - 1);
  const int clamped = std::clamp(lvl, 0, last);
  if (clamped != lvl)
    Log::Warning("Warning. " + id + " level " + std::to_string(lvl) + " is outside its " +
                 std::to_string(lvls.size()) + " levels; using level " + std::to_string(clamped));
  return clamped;
}

// The entry for a level that ClampLvl has brought within the table; an empty table gives a default entry.
template <class Entry>
Entry LvlEntry(const std::vector<Entry>& lvls, int lvl) {
  if (lvls.empty()) return Entry{};
  return lvls[static_cast<size_t>(std::clamp(lvl, 0, static_cast<int>(lvls.size()) - 1))];
}

}  // namespace Game

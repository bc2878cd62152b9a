#include "game/economy/cash/PricePaid.h"

#include <algorithm>

#include "engine/PlayerPrefs.h"

namespace Game {

using engine::PlayerPrefs;

std::string PricePaid::Key(std::string_view id) {
  return "PricePaid" + std::string(id);
}

int32_t PricePaid::Load(std::string_view id) {
  return PlayerPrefs::GetInt(Key(id), 0);
}

void PricePaid::Save(std::string_view id, int32_t paid) {
  PlayerPrefs::SetInt(Key(id), paid);
  PlayerPrefs::Save();
}

void PricePaid::Delete(std::string_view id) {
  PlayerPrefs::DeleteKey(Key(id));
  PlayerPrefs::Save();
}

int32_t PricePaid::Remaining(std::string_view id, int32_t price) {
  // A stored amount outside what the price allows (a damaged store, a price lowered since) counts only
  // as far as the price reaches.
  return price - std::clamp(Load(id), 0, std::max(price, 0));
}

}  // namespace Game

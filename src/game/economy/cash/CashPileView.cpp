/*
 * Converts a cash amount into a number of packs and asks for the difference to fly in or out. A
 * model change leads to UpdatePile, which extends the slot list if needed and raises one event per
 * pack. The listener must add to or erase from Cashes during the event, because the next update
 * counts the packs lying there.
 */
#include "game/economy/cash/CashPileView.h"

#include <algorithm>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ContentError.h"

namespace Game {

void CashPileView::Awake() {
  if (DollarsPerPack < 1)
    throw engine::ContentError("CashPileView at " + node().Path() +
                               ": DollarsPerPack must be at least 1, not " + std::to_string(DollarsPerPack));
  if (_marker != nullptr) _marker->SetActive(false);
}

void CashPileView::OnModelChanged(EntityModel* model) {
  if (model != nullptr) UpdatePile(model->Cash);
}

int CashPileView::PacksFor(int64_t cash) const {
  if (DollarsPerPack < 1) return 0;  // refused at wake-up; it draws nothing meanwhile
  const double packs = static_cast<double>(cash) / static_cast<double>(DollarsPerPack);
  // Clamped while still a double, so a huge amount never reaches the int conversion; the cast then
  // drops the part pack. At 10 dollars per pack, 25 gives 2, 1000 gives 60 and a negative amount
  // gives 0.
  return static_cast<int>(std::clamp(packs, 0.0, static_cast<double>(kMaxPacks)));
}

void CashPileView::UpdatePile(int64_t newCash) {
  if (newCash == _cash) return;
  const int packs = PacksFor(newCash);
  _cash = newCash;
  // The list only grows here, so slots remain known after packs leave.
  if (static_cast<int>(_packPositions.size()) < packs) GeneratePackPosition(packs);

  const int lying = static_cast<int>(_cashes.size());
  for (int i = lying; i < packs; ++i) CASH_FLY_TO_PILE.Invoke(this, _packPositions[static_cast<size_t>(i)]);
  // Counts down because the listener erases each index. With 4 packs lying and 1 wanted, it sends
  // 3, 2 and 1; counting up would skip packs and run past the end.
  for (int i = lying - 1; i >= packs; --i) CASH_FLY_TO_PLAYER.Invoke(this, i);
}

glm::vec3 CashPileView::FirstPlacePos() const {
  // Centres the layer on the node: the three columns lie at x -0.287, 0 and 0.287, the two rows at
  // z -0.231 and 0.231.
  return node().position() + glm::vec3(-_packSizeX, _packSizeY / 2.0f, -_packSizeZ / 2.0f);
}

void CashPileView::GeneratePackPosition(int packs) {
  _packPositions.clear();
  if (packs < 1) return;
  constexpr int perLayer = _packsCountX * _packsCountZ;
  const glm::vec3 first = FirstPlacePos();
  glm::vec3 slot = first;
  float direction = 1.0f;
  _packPositions.push_back(slot);
  for (int i = 1; i < packs; ++i) {
    // Tested before the row case, since a multiple of 6 is also a multiple of 3. Slots 0 to 2 run
    // right, 3 to 5 run back left one row further, and 6 starts the next layer above slot 0.
    if (i % perLayer == 0) {
      slot = glm::vec3(first.x, slot.y + _packSizeY, first.z);
      direction = 1.0f;
    } else if (i % _packsCountX == 0) {
      slot.z += _packSizeZ;
      direction = -direction;
    } else {
      slot.x += _packSizeX * direction;
    }
    _packPositions.push_back(slot);
  }
}

void CashPileView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<CashPileView>("CashPileView")
      .Field("DollarsPerPack", &CashPileView::DollarsPerPack)
      .Field("_marker", &CashPileView::_marker);
}

}  // namespace Game

#pragma once

#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace Game {

class RouteView;
class UnitController;

// A queue along a route: each place holds one customer or none, front first. The places and their order
// never change; entries are only overwritten.
class LineController {
 public:
  using Entry = std::pair<engine::Node*, UnitController*>;

  explicit LineController(const RouteView& line);

  // The first empty place, or null.
  engine::Node* GetAvailablePlace() const;
  // The customer at the front, or null.
  UnitController* GetFirstCustomer() const;
  // Everyone moves up one place and walks there; the front customer leaves the queue (the caller has
  // sent it away already) and the last place becomes empty.
  void RearrangeCustomersLine();

  std::vector<Entry>& PlaceUnitMap() { return _placeUnitMap; }
  const std::vector<Entry>& PlaceUnitMap() const { return _placeUnitMap; }
  // Writes a customer into a place of this queue.
  void SetCustomer(engine::Node* place, UnitController* customer);

 private:
  std::vector<Entry> _placeUnitMap;
};

}  // namespace Game

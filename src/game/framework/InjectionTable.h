#pragma once

#include <typeindex>
#include <utility>
#include <vector>

#include "game/framework/InjectionPoint.h"

namespace Game {

// The injection points of one class (its owner): its own marked fields followed by the protected points
// it inherits.
class InjectionTable {
 public:
  InjectionTable(std::type_index owner, std::vector<InjectionPoint> points)
      : _owner(owner), _points(std::move(points)) {}

  std::type_index Owner() const { return _owner; }
  const std::vector<InjectionPoint>& Points() const { return _points; }

  // What a subclass of the owner receives: the protected points only.
  std::vector<InjectionPoint> Inherited() const {
    std::vector<InjectionPoint> inherited;
    for (const InjectionPoint& point : _points) {
      if (point.Access() == InjectionAccess::Protected) inherited.push_back(point);
    }
    return inherited;
  }

 private:
  std::type_index _owner;
  std::vector<InjectionPoint> _points;
};

}  // namespace Game

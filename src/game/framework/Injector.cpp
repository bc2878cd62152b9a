#include "game/framework/Injector.h"

#include <stdexcept>
#include <typeinfo>

namespace Game {

namespace {
Context& Required(Context* context) {
  if (context == nullptr) throw std::invalid_argument("Injector: needs a context");
  return *context;
}
}  // namespace

Injector::Injector(Context* context) : _context(Required(context)) {
  _fieldsMap.reserve(100);
}

void Injector::Inject(Injectable* object) {
  if (object == nullptr) return;
  for (const InjectionPoint& point : TryToMapFields(*object)) point.Fill(*object, _context);
}

const std::vector<InjectionPoint>& Injector::TryToMapFields(const Injectable& object) {
  const std::type_index concrete(typeid(object));
  auto cached = _fieldsMap.find(concrete);
  if (cached != _fieldsMap.end()) return cached->second;
  const InjectionTable& table = object.InjectionPoints();
  // A table owned by a base class: that class's private points are not the subclass's to receive.
  std::vector<InjectionPoint> points = table.Owner() == concrete ? table.Points() : table.Inherited();
  return _fieldsMap.emplace(concrete, std::move(points)).first->second;
}

}  // namespace Game

#pragma once

#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/framework/Context.h"
#include "game/framework/Injectable.h"
#include "game/framework/InjectionPoint.h"
#include "game/framework/InjectionTable.h"

// The Inject marker. A class marks its injection points once, in a static table returned by its
// InjectionPoints() override, chained to its base class's table:
//
//   class AreaState : public State {
//    public:
//     const InjectionTable& InjectionPoints() const override {
//       static const InjectionTable table = Inject::Points<AreaState>(
//           State::InjectionPoints(), Inject::Protected<&AreaState::_area>(),
//           Inject::Protected<&AreaState::_timer>());
//       return table;
//     }
//    protected:
//     AreaController* _area = nullptr;
//     Timer* _timer = nullptr;
//   };
//
// A point of type T* receives Context::Get<T>(): the entry keyed exactly by T. Mark a field with the
// access it is declared with: Private points stay with their class, Protected ones reach subclasses.
// Public fields are never injection points, so do not mark them. The service classes must be complete
// where the table is built (typeid needs them): define InjectionPoints() in the .cpp if the header only
// declares them.
namespace Game::Inject {

// A marked field of class Owner; only Points<Owner> accepts it, so a class marks only its own fields.
template <class Owner>
struct MarkedField {
  InjectionPoint point;
};

template <class Member>
struct FieldTraits {
  static_assert(sizeof(Member) == 0, "an injection point must be a pointer field: Service* _field");
};
template <class Service, class Owner>
struct FieldTraits<Service * Owner::*> {
  using ServiceType = Service;
  using OwnerType = Owner;
};

template <auto Member>
void FillField(Injectable& target, const Context& context) {
  using Traits = FieldTraits<decltype(Member)>;
  dynamic_cast<typename Traits::OwnerType&>(target).*Member =
      context.template Get<typename Traits::ServiceType>();
}

template <auto Member, InjectionAccess Access>
MarkedField<typename FieldTraits<decltype(Member)>::OwnerType> Mark() {
  using Traits = FieldTraits<decltype(Member)>;
  static_assert(std::is_base_of_v<Injectable, typename Traits::OwnerType>,
                "only an Injectable class has injection points");
  return {InjectionPoint(typeid(typename Traits::ServiceType), Access, &FillField<Member>)};
}

// A marked private field: filled only for instances whose concrete class is the declaring class.
template <auto Member>
auto Private() {
  return Mark<Member, InjectionAccess::Private>();
}

// A marked protected field: filled for the declaring class and every subclass.
template <auto Member>
auto Protected() {
  return Mark<Member, InjectionAccess::Protected>();
}

// The table of Self: its own marked fields, then the protected points of its base class's table.
template <class Self, class... Fields>
InjectionTable Points(const InjectionTable& base, Fields... fields) {
  static_assert((std::is_same_v<Fields, MarkedField<Self>> && ...),
                "Points<Self> takes only fields declared by Self itself");
  std::vector<InjectionPoint> points{fields.point...};
  for (const InjectionPoint& inherited : base.Inherited()) points.push_back(inherited);
  return InjectionTable(typeid(Self), std::move(points));
}

}  // namespace Game::Inject

/*
 * Registers the component under the name "ReceptionModuleView" and binds the reception, the
 * customer pools and the receptionists' pool to private members that stay null or empty until
 * then.
 */
#include "game/places/reception/ReceptionModuleView.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/places/reception/ReceptionView.h"
#include "game/ui/ComponentPoolFactory.h"

namespace Game {

void ReceptionModuleView::Register() {
  ReceptionView::Register();
  engine::ComponentRegistry::Instance()
      .Register<ReceptionModuleView>("ReceptionModuleView")
      .Field("Reception", &ReceptionModuleView::_reception)
      .Field("Customers", &ReceptionModuleView::_customers)
      .Field("Receptionist", &ReceptionModuleView::_receptionist);
}

}  // namespace Game

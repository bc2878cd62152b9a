/*
 * Registers the two-logo group as a record; the maker's and the partner's logos are separate
 * nested LogoInfo fields.
 */
#include "game/shell/LogoWithPartner.h"

#include "engine/scene/ComponentRegistry.h"

void LogoWithPartner::Register() {
  engine::ComponentRegistry::Instance()
      .RegisterRecord<LogoWithPartner>("LogoWithPartner")
      .Field("_canvasGroup", &LogoWithPartner::_canvasGroup)
      .Field("_pellucor", &LogoWithPartner::_pellucor)
      .Field("_partner", &LogoWithPartner::_partner);
}

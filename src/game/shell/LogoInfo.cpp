/*
 * Registers LogoInfo as a record, a struct nested in others, with its three fields.
 */
#include "game/shell/LogoInfo.h"

#include "engine/scene/ComponentRegistry.h"

void LogoInfo::Register() {
  engine::ComponentRegistry::Instance()
      .RegisterRecord<LogoInfo>("LogoInfo")
      .Field("_animator", &LogoInfo::_animator)
      .Field("_mainLogo", &LogoInfo::_mainLogo)
      .Field("_subLogos", &LogoInfo::_subLogos);
}

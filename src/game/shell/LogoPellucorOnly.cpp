/*
 * Registers the single-logo group as a record, with its fade group and one nested LogoInfo.
 */
#include "game/shell/LogoPellucorOnly.h"

#include "engine/scene/ComponentRegistry.h"

void LogoPellucorOnly::Register() {
  engine::ComponentRegistry::Instance()
      .RegisterRecord<LogoPellucorOnly>("LogoPellucorOnly")
      .Field("_canvasGroup", &LogoPellucorOnly::_canvasGroup)
      .Field("_pellucor", &LogoPellucorOnly::_pellucor);
}

/*
 * Registers the skin table record, with the skin type enum first because a field of the record
 * uses it.
 */
#include "game/characters/unit/SkinEntry.h"

#include "engine/scene/ComponentRegistry.h"

namespace Game::Level::Unit {

void SkinEntry::Register() {
  RegisterSkinType();
  engine::ComponentRegistry::Instance()
      .RegisterRecord<SkinEntry>("SkinEntry")
      .Field("skinType", &SkinEntry::skinType)
      .Field("skin", &SkinEntry::skin);
}

}  // namespace Game::Level::Unit

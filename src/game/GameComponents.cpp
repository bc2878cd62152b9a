#include "game/GameComponents.h"

#include "game/flow/ConfigRecords.h"
#include "game/flow/GameStartBehaviour.h"
#include "game/flow/GameView.h"
#include "game/flow/LevelView.h"
#include "game/shell/App.h"
#include "game/shell/KSoundFX.h"
#include "game/shell/KSystem.h"
#include "game/shell/Loader.h"
#include "game/shell/UpdateNotifyPopupView.h"
#include "game/ui/ButtonAnimation.h"
#include "game/ui/ComponentPoolFactory.h"
#include "game/ui/SpriteView.h"
#include "game/ui/huds/SplashScreenHudView.h"

namespace Game {

void RegisterGameComponents() {
  // The tuning records first: views hold them as nested fields.
  RegisterConfigRecords();
  GameStartBehaviour::Register();
  GameView::Register();
  LevelView::Register();
  SplashScreenHudView::Register();
  ComponentPoolFactory::Register();
  SpriteView::Register();
  ButtonAnimation::Register();
  KSoundFX::Register();
  KSystem::Register();
  App::Register();
  Loader::Register();
  UpdateNotifyPopupView::Register();
}

}  // namespace Game

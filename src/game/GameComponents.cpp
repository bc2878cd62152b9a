/*
 * Gathers the registration of the game's components behind one call, from views and HUD screens to
 * sound and the player's controls. The function runs straight through its list, without conditions
 * and without a result for the caller to check. Most entries are a class's own static Register();
 * a few are free functions. No registry is passed along, unlike in RegisterUiComponents(), so each
 * entry has to reach it by itself.
 */
#include "game/GameComponents.h"

#include "game/characters/player/CameraController.h"
#include "game/characters/player/Joystick.h"
#include "game/characters/player/PlayerView.h"
#include "game/characters/unit/CleanerUnitView.h"
#include "game/characters/unit/SkinChanger.h"
#include "game/characters/unit/UnitView.h"
#include "game/economy/cash/CashComponents.h"
#include "game/economy/inventory/InventoryModuleView.h"
#include "game/economy/inventory/InventoryView.h"
#include "game/economy/progress/UINotificationModuleView.h"
#include "game/economy/progress/UINotificationView.h"
#include "game/economy/progress/UISpritesModuleView.h"
#include "game/flow/ConfigRecords.h"
#include "game/flow/EntityModuleView.h"
#include "game/flow/GameStartBehaviour.h"
#include "game/flow/GameView.h"
#include "game/flow/LevelView.h"
#include "game/guide/GuideView.h"
#include "game/kinds/AnimationType.h"
#include "game/places/areas/AreaView.h"
#include "game/places/cleaners/CleanerView.h"
#include "game/places/elevator/ElevatorView.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/HotelWallView.h"
#include "game/places/entity/PurchaseCelebration.h"
#include "game/places/items/ItemComponents.h"
#include "game/places/reception/ReceptionModuleView.h"
#include "game/places/rooms/RoomView.h"
#include "game/places/toilets/ToiletView.h"
#include "game/places/utility/UtilityView.h"
#include "game/shell/App.h"
#include "game/shell/BackgroundMusic.h"
#include "game/shell/KSoundFX.h"
#include "game/shell/KSystem.h"
#include "game/shell/Loader.h"
#include "game/shell/UpdateNotifyPopupView.h"
#include "game/ui/BobbingView.h"
#include "game/ui/ButtonAnimation.h"
#include "game/ui/ComponentPoolFactory.h"
#include "game/ui/PointerUpTrigger.h"
#include "game/ui/SaveFailureNotice.h"
#include "game/ui/SpriteView.h"
#include "game/ui/huds/DeveloperHudView.h"
#include "game/ui/huds/GamePlayHudView.h"
#include "game/ui/huds/HotelSlotView.h"
#include "game/ui/huds/HotelsHudView.h"
#include "game/ui/huds/LevelUpHudView.h"
#include "game/ui/huds/NotEnoughCashHudView.h"
#include "game/ui/huds/RoomSlotView.h"
#include "game/ui/huds/RoomUpgradeHudView.h"
#include "game/ui/huds/SettingSwitchView.h"
#include "game/ui/huds/SettingsHudView.h"
#include "game/ui/huds/SplashScreenHudView.h"

namespace Game {

// To add a component, include its header above and add its call to this list. A view with tuning
// records among its fields must stay below the first call, whatever else is reordered. Nothing
// here guards against a second run, so calling this twice repeats every registration call.
void RegisterGameComponents() {
  // The tuning records first: views hold them as nested fields.
  RegisterConfigRecords();
  GameStartBehaviour::Register();
  GameView::Register();
  LevelView::Register();
  // A free function in place of a class's Register(), as are the calls for cash components and the
  // animation type: a new item component is looked for there first, not in this list.
  RegisterItemComponents();
  RoomView::Register();
  ToiletView::Register();
  ReceptionModuleView::Register();
  RoomUpgradeHudView::Register();
  RoomSlotView::Register();
  SplashScreenHudView::Register();
  SaveFailureNotice::Register();
  GamePlayHudView::Register();
  HotelsHudView::Register();
  HotelSlotView::Register();
  DeveloperHudView::Register();
  SettingsHudView::Register();
  SettingSwitchView::Register();
  NotEnoughCashHudView::Register();
  PointerUpTrigger::Register();
  EntityHudView::Register();
  HotelWallView::Register();
  PurchaseCelebration::Register();
  AreaView::Register();
  ElevatorView::Register();
  CleanerView::Register();
  EntityModuleView::Register();
  ComponentPoolFactory::Register();
  RegisterCashComponents();
  // The inventory and unit views are written with their Level:: namespaces because this function
  // stands directly in Game, where their short names would not be found.
  Level::Inventory::InventoryView::Register();
  Level::Inventory::InventoryModuleView::Register();
  UtilityView::Register();
  SpriteView::Register();
  UISpritesModuleView::Register();
  UINotificationModuleView::Register();
  UINotificationView::Register();
  LevelUpHudView::Register();
  ButtonAnimation::Register();
  BobbingView::Register();
  GuideView::Register();
  KSoundFX::Register();
  BackgroundMusic::Register();
  KSystem::Register();
  // Registers a type from the kinds folder rather than a view, and runs ahead of the three unit
  // registrations that follow.
  RegisterAnimationType();
  Level::Unit::UnitView::Register();
  Level::Unit::SkinChanger::Register();
  Level::Unit::CleanerUnitView::Register();
  PlayerView::Register();
  Joystick::Register();
  CameraController::Register();
  App::Register();
  Loader::Register();
  UpdateNotifyPopupView::Register();
}

}  // namespace Game

/*
 * Ties each AnimationType value to its name in one list, which serves both the lookup of a value's
 * name and the registration with the component registry, so the two cannot disagree.
 */
#include "game/kinds/AnimationType.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/framework/EnumNames.h"

namespace Game {
namespace {

const EnumNameList<AnimationType>& Names() {
  // Built on the first call and kept until the program ends, so callers may hold the reference and
  // the list is ready however early it is asked for. It has a row for each of the 28 values, 0 to
  // 27; nothing checks it against the enum, so a new value needs its row added here by hand.
  static const EnumNameList<AnimationType> names = {
      {"Walk", AnimationType::Walk},
      {"Idle", AnimationType::Idle},
      {"Sleep", AnimationType::Sleep},
      {"Clean", AnimationType::Clean},
      {"Toilet", AnimationType::Toilet},
      {"Reception", AnimationType::Reception},
      {"Carry", AnimationType::Carry},
      {"Sit", AnimationType::Sit},
      {"Shower", AnimationType::Shower},
      {"Dress", AnimationType::Dress},
      {"Bench", AnimationType::Bench},
      {"BenchPress", AnimationType::BenchPress},
      {"BenchExit", AnimationType::BenchExit},
      {"Run", AnimationType::Run},
      {"RunLoop", AnimationType::RunLoop},
      {"RunExit", AnimationType::RunExit},
      {"Curl", AnimationType::Curl},
      {"CurlLoop", AnimationType::CurlLoop},
      {"CurlExit", AnimationType::CurlExit},
      {"Cycle", AnimationType::Cycle},
      {"CycleLoop", AnimationType::CycleLoop},
      {"CycleExit", AnimationType::CycleExit},
      {"LegPress", AnimationType::LegPress},
      {"LegPressLoop", AnimationType::LegPressLoop},
      {"LegPressExit", AnimationType::LegPressExit},
      {"BicycleCrunch", AnimationType::BicycleCrunch},
      {"Burpee", AnimationType::Burpee},
      {"Pistol", AnimationType::Pistol},
  };
  return names;
}

}  // namespace

std::string AnimationTypeName(AnimationType type) {
  return EnumName(Names(), type);
}

void RegisterAnimationType() {
  engine::ComponentRegistry::Instance().RegisterEnum<AnimationType>("AnimationType", Names());
}

}  // namespace Game

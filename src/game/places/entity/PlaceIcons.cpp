/*
 * Maps machine and cabin types to sprite names. The returned views point at string literals, so
 * they stay valid for the whole run.
 */
#include "game/places/entity/PlaceIcons.h"

namespace Game {

std::string_view PlaceIcons::ForMachine(MachineType type) {
  switch (type) {
    case MachineType::Bench:
      return "IconBench";
    case MachineType::Run:
      return "IconRun";
    case MachineType::Curl:
      return "IconCurl";
    case MachineType::Cycle:
      return "IconCycle";
    case MachineType::LegPress:
      return "IconLegPress";
    case MachineType::Freestyle:
      return "IconFreestyle";
    // None leaves the switch for the empty result below. With no default case, a compiler can warn
    // when a new type is not handled.
    case MachineType::None:
      break;
  }
  return {};
}

std::string_view PlaceIcons::ForPostWorkoutRoom(PostWorkoutRoomType type) {
  switch (type) {
    case PostWorkoutRoomType::WC:
      return "IconWC";
    case PostWorkoutRoomType::Shower:
      return "IconShower";
    case PostWorkoutRoomType::Dress:
      return "IconDress";
    case PostWorkoutRoomType::None:
      break;
  }
  return {};
}

}  // namespace Game

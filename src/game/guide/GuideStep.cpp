/*
 * Maps each guide step to its fixed name for the state dump; a number outside the enum matches no
 * case and reads as "unknown".
 */
#include "game/guide/GuideStep.h"

namespace Game {

std::string_view GuideStepName(GuideStep step) {
  switch (step) {
    case GuideStep::Desk:
      return "desk";
    case GuideStep::Room:
      return "room";
    case GuideStep::Cash:
      return "cash";
    case GuideStep::Purchase:
      return "purchase";
    case GuideStep::Upgrade:
      return "upgrade";
    case GuideStep::PostWorkoutRoom:
      return "postWorkoutRoom";
    case GuideStep::Towel:
      return "towel";
  }
  return "unknown";
}

}  // namespace Game

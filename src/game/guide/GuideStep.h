#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Game {

// The first steps a new player is shown, in the order the guide offers them. The values are bit numbers
// of the stored record (GuideRecord), so a step keeps its value once shipped; new steps go at the end.
enum class GuideStep : int32_t {
  Desk = 0,             // check the first customer in at the desk
  Room = 1,             // clean the machine the first customer used
  Cash = 2,             // collect a pile of cash
  Purchase = 3,         // buy a place
  Upgrade = 4,          // upgrade a place
  PostWorkoutRoom = 5,  // buy a post-workout room
  Towel = 6,            // bring a towel to a cabin that waits for one
};

inline constexpr std::array<GuideStep, 7> kGuideSteps = {GuideStep::Desk,    GuideStep::Room,
                                                         GuideStep::Cash,    GuideStep::Purchase,
                                                         GuideStep::Upgrade, GuideStep::PostWorkoutRoom,
                                                         GuideStep::Towel};

// The step's name in the state dump: "desk", "room", "cash", "purchase", "upgrade", "postWorkoutRoom",
// "towel".
std::string_view GuideStepName(GuideStep step);

}  // namespace Game

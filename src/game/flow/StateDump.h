#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace Game {

class GameManager;

// The summary of the live game that --dump-state writes after the last frame (and when the run is
// stopped by a signal or by closing the window): one JSON object, members in this order.
//
//   {"frame":N,              engine frame count when written
//    "hotel":2,              the gym being played (its scene's build index)
//    "cash":40,              the player's wallet
//    "level":1,              the player's level in this gym
//    "progress":0,           the progress toward the next level
//    "player":{"position":[x,y,z],"state":"Game.Level.Player.PlayerState.PlayerIdleState",
//              "cameraYaw":45} or null,   cameraYaw: the camera rig's yaw in degrees, which the
//                                        joystick's directions turn with
//    "characters":[{"kind":"customer"|"receptionist"|"cleaner","position":[x,y,z],
//                   "state":"<full state class, dotted>","animation":"Walk"}, ...],
//    "places":[{"id":"Hotel2Area2","type":"Area","state":"<full state class, dotted>","area":2,"lvl":0,
//               "price":250,"cash":0,"purchased":false,"locked":true,"spot":[x,y,z]}, ...],
//              a place with a cash pile (reception, rooms, post-workout rooms) adds "pile":[x,y,z],
//              a utility station ("type":"Utility", "purchased" while stocked, "spot" where it stands)
//              adds "piles":[{"type":"UtilityTowel","position":[x,y,z],"ready":true}, ...], "ready"
//              when a pickup can start there now,
//    "labels":[{"place":"Hotel2Room1","text":"Lvl 2","rect":[x,y,w,h],"dimmed":false}, ...],
//                            the price labels drawn in the last frame, nearest first: the place, the
//                            label's upper line, where the label layout put it on the 1080x1920 input
//                            canvas (origin bottom left, like the pointer events; headless too) and
//                            whether it showed dimmed (the wallet cannot pay it yet) (PriceLabels)
//    "carried":[2,2],        what the player carries, bottom first (its InventoryType values)
//    "items":[{"type":"CashPile","position":[x,y,z],"radius":1.2,"duration":0}, ...],
//                            the proximity items the player can work now, in registration order: the
//                            ItemType name, where it stands, its reach and the work its countdown still
//                            needs
//    "pendingProgress":0,    progress earned but not yet counted
//    "guide":{"step":"desk","target":[x,y,z]} or null,
//                            the first-steps guide's step shown now ("desk", "room", "cash", "purchase",
//                            "upgrade", "postWorkoutRoom", "towel") and where its arrow points; null while
//                            it shows nothing and once it is done for good
//    "screens":[{"screen":"HotelsHud","buttons":[{"name":"Hotel3","position":[x,y]}, ...]}]}
//                            the screens shown now that wait for a press, with the buttons that take one
//                            and their centres in input canvas units (ScreenDumpEntry): each shown
//                            screen whose mediator is an IStateDumpSource adds itself; present only
//                            while such a screen is shown
//
// "hotel", "cash", "level", "progress" and "carried" come from the game model, "items" from its registry. The
// rest come from the IStateDumpSource objects registered with the game manager, in registration order:
// "player" stays null, and the lists ("labels" too) stay empty, until a source fills them;
// "pendingProgress" and "guide" appear once the progress module and the guide add them. "price" is what is
// still to pay (the purchase while not bought, the next upgrade after, 0 once maxed); "spot" is the
// buy/upgrade spot. Positions are world coordinates rounded to 1/10000. Members are only ever added, never
// renamed. A post-workout room (type "Room") adds "cabins":[{"id","kind":"WC"|"Shower"|"Dress",
// "position":[x,y,z],"free","waitsForTowel","visits","visitsMax"}, ...] in cabin order and "queue"
// (customers waiting in it).
// A cleaner adds a place ("type":"Cleaner", with its walking "speed"; "locked" while its area is not
// bought) and a character ("kind":"cleaner", with the place's "id" and whether it is "hired").
// Before a gym is being played (no game manager yet) the dump holds "frame" and the empty members only.
class StateDump {
 public:
  using Json = nlohmann::ordered_json;

  explicit StateDump(int64_t frame);
  // The dump of a played gym: the model's members, then every registered source's entries.
  static StateDump Of(const GameManager& gameManager, int64_t frame);
  // The dump of whatever the running engine plays now (see above for a game not yet in play).
  static StateDump OfLiveGame();

  // Replaces "player".
  void SetPlayer(const glm::vec3& position, std::string_view state);
  // Appends to "characters" with the four members above; the returned object may take more.
  Json& AddCharacter(std::string_view kind, const glm::vec3& position, std::string_view state,
                     std::string_view animation);
  // Appends an empty object to "places" for the place to fill in the order above.
  Json& AddPlace();
  // The whole object, for top-level members such as "carried".
  Json& root() { return _root; }
  const Json& root() const { return _root; }

  // [x, y, z], rounded as above.
  static Json Position(const glm::vec3& position);

  // One line of compact JSON and a newline.
  std::string Text() const;
  // Writes Text() to a file next to path and renames it into place, so a reader never sees half a dump.
  // Throws std::runtime_error naming the file when it cannot be written.
  void Write(const std::filesystem::path& path) const;

 private:
  StateDump() = default;
  void AddSourceMembers();

  Json _root;
};

}  // namespace Game

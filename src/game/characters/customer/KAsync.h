#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineService.h"

namespace Game {

// Frame-delayed calls of the game. The queue is updated once per frame (after the components' Update); in
// each update every pending call whose count is 0 runs and the others count down by one, so a call made
// with count n runs in the (n + 1)-th update after it was made.
//
// Every call belongs to an owner (the object that scheduled it) and dies with it: CancelAll(owner) from
// the owner's Dispose, and calls owned by a component go when the component is destroyed. A call keyed
// with customId replaces a pending call with the same key (and logs "Overwrite: <key>"); tryOverwrite
// without a customId keys the call by its owner. A callback that throws is logged as the warning
// "Exception: <what>" and the queue goes on.
class KAsync : public engine::EngineService {
 public:
  // The queue of the running engine.
  static KAsync& Instance();
  static void DelayCall(const void* owner, std::function<void()> callback, int delayInFrame,
                        std::optional<std::string> customId = std::nullopt, bool tryOverwrite = false);

  void Schedule(const void* owner, std::function<void()> callback, int delayInFrame,
                std::optional<std::string> customId, bool tryOverwrite);
  void CancelAll(const void* owner);
  // One update of the queue; the engine runs it in every frame.
  void Update();
  size_t PendingCount() const { return _calls.size(); }

  void OnPhase(engine::FramePhase phase) override;
  void OnComponentDestroyed(engine::Component& component) override;

 private:
  struct Call {
    const void* owner;
    std::optional<std::string> key;
    int count;
    std::function<void()> callback;
    bool cancelled = false;
  };

  std::vector<Call> _calls;
  std::vector<Call>* _running = nullptr;  // the calls being run, taken out of _calls
};

}  // namespace Game

/*
 * Keeps a queue of callbacks counted down in engine frames. DelayCall forwards to Schedule on the
 * engine's instance, OnPhase drives Update, and Update moves the due calls out of _calls into a
 * local list that _running points to while they run. CancelAll therefore looks in both places: it
 * erases waiting calls and flags those already taken out.
 */
#include "game/characters/customer/KAsync.h"

#include <exception>
#include <sstream>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "game/flow/Log.h"

namespace Game {

KAsync& KAsync::Instance() {
  return engine::Engine::Current().Service<KAsync>();
}

void KAsync::DelayCall(const void* owner, std::function<void()> callback, int delayInFrame,
                       std::optional<std::string> customId, bool tryOverwrite) {
  Instance().Schedule(owner, std::move(callback), delayInFrame, std::move(customId), tryOverwrite);
}

void KAsync::Schedule(const void* owner, std::function<void()> callback, int delayInFrame,
                      std::optional<std::string> customId, bool tryOverwrite) {
  if (!callback) throw std::invalid_argument("KAsync: empty callback");
  if (delayInFrame < 0) delayInFrame = 0;
  std::optional<std::string> key = std::move(customId);
  // A customId is enough to replace a call by itself; tryOverwrite matters only without one, when
  // the owner's address becomes the key.
  if (!key && tryOverwrite) {
    std::ostringstream ownerKey;
    ownerKey << owner;
    key = ownerKey.str();
  }
  if (key) {
    for (Call& call : _calls) {
      if (call.key == key && !call.cancelled) {
        Log::Warning("Overwrite: " + *key);
        // The match is by key alone, so the slot passes to the new owner and a later CancelAll of
        // the old one leaves it in place.
        call.owner = owner;
        call.count = delayInFrame;
        call.callback = std::move(callback);
        return;
      }
    }
  }
  _calls.push_back({owner, std::move(key), delayInFrame, std::move(callback)});
}

void KAsync::CancelAll(const void* owner) {
  std::erase_if(_calls, [owner](const Call& call) { return call.owner == owner; });
  // Calls being run are flagged instead of erased, since erasing would shift the list that Update
  // is looping over.
  if (_running != nullptr)
    for (Call& call : *_running)
      if (call.owner == owner) call.cancelled = true;
}

void KAsync::Update() {
  if (_calls.empty()) return;
  // Due calls leave the queue before any of them runs, so a callback may schedule or cancel freely.
  std::vector<Call> due;
  std::erase_if(_calls, [&due](Call& call) {
    if (call.count > 0) {
      --call.count;
      return false;
    }
    due.push_back(std::move(call));
    return true;
  });
  std::vector<Call>* outer = _running;
  _running = &due;
  for (Call& call : due) {
    if (call.cancelled) continue;
    try {
      call.callback();
    } catch (const std::exception& error) {
      Log::Warning(std::string("Exception: ") + error.what());
    }
  }
  _running = outer;
}

void KAsync::OnPhase(engine::FramePhase phase) {
  if (phase == engine::FramePhase::AfterUpdate) Update();
}

void KAsync::OnComponentDestroyed(engine::Component& component) {
  CancelAll(&component);
}

}  // namespace Game

#pragma once

namespace Game {

// Something that releases what it holds (subscriptions, registrations, its current state) on request.
// Disposing never frees the object itself; its owner does that.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Game

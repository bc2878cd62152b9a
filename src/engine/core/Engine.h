#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/HookList.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class Node;
class Component;

// The running engine: the frame loop, the live components, the scenes, deferred destruction and the
// engine services. One engine is current at a time (tests make one per test); static facades such as
// Time and SceneManager::Instance() read the current one.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Inline: facades (Time, Input, Camera::main) ask for the engine many times per frame.
  static Engine& Current() {
    if (!_current) ThrowNoEngine();
    return *_current;
  }
  static bool HasCurrent() { return _current != nullptr; }

  // One frame with the given frame time, in the frame order of EngineService.h. Exceptions that escape a
  // component hook or a service are written to the engine log as exceptions and the frame goes on.
  void Frame(float deltaTime);
  // Headless: n frames with a fixed frame time.
  void RunFrames(int64_t frames, float deltaTime);

  SceneManager& sceneManager() { return *_sceneManager; }

  // The service of type T, created on first use.
  template <class T>
  T& Service() {
    const size_t type = ServiceTypeId<T>();
    if (type < _serviceSlots.size() && _serviceSlots[type] != 0)
      return static_cast<T&>(*_services[_serviceSlots[type] - 1]);
    auto service = std::make_unique<T>();
    T& ref = *service;
    // Only now: the new service may have made services of its own while it was built.
    if (type >= _serviceSlots.size()) _serviceSlots.resize(type + 1, 0);
    _serviceSlots[type] = _services.size() + 1;
    _services.push_back(std::move(service));
    return ref;
  }
  template <class T>
  T* FindService() {
    const size_t type = ServiceTypeId<T>();
    if (type >= _serviceSlots.size() || _serviceSlots[type] == 0) return nullptr;
    return static_cast<T*>(_services[_serviceSlots[type] - 1].get());
  }

  // Marks a node (and its subtree) or a component for destruction at the end of the frame.
  void Destroy(Node* node);
  void Destroy(Component* component);
  // Frees an object at the end of the frame, after everything that may have it on the call stack returned.
  template <class T>
  void DeleteLater(std::unique_ptr<T> object) {
    if (object) _deleteLater.push_back(std::make_unique<Holder<T>>(std::move(object)));
  }
  // Runs the end-of-frame reclamation now (used by scene unloads and the engine's own shutdown).
  void FlushDestroyed();

  // Application::Quit: the run loop ends after the frame in which it was asked for.
  void RequestQuit() { _quitRequested = true; }
  bool quitRequested() const { return _quitRequested; }

  // Broadcasts OnApplicationPause to every live component.
  void SetApplicationPaused(bool paused);

  // How many exceptions escaped game code and were caught by the loop (tests assert this stays 0).
  int64_t caughtExceptions() const { return _caughtExceptions; }
  // Runs a hook, writing an escaping exception to the engine log.
  template <class F>
  void Guarded(F&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      ReportException(e);
    }
  }
  void ReportException(const std::exception& e);

  // Time state, read through the Time facade.
  struct Clock {
    float deltaTime = 0.0f;
    float time = 0.0f;
    double elapsed = 0.0;  // the same as time, without float drift over long runs
    float fixedDeltaTime = 0.02f;
    float fixedAccumulator = 0.0f;
    int64_t frameCount = 0;
    Time::TickClock tickClock;
    int64_t realStartMs = 0;
  };
  Clock& clock() { return _clock; }
  bool inFrame() const { return _inFrame; }

 private:
  friend class Node;
  friend class Component;

  [[noreturn]] static void ThrowNoEngine();
  // Each service class gets a small number of its own on first use, the same in every engine, so that
  // finding a service is an array read rather than a hash lookup.
  static size_t NewServiceTypeId();
  template <class T>
  static size_t ServiceTypeId() {
    static const size_t id = NewServiceTypeId();
    return id;
  }

  struct DeleteHolder {
    virtual ~DeleteHolder() = default;
  };
  template <class T>
  struct Holder : DeleteHolder {
    explicit Holder(std::unique_ptr<T> p) : object(std::move(p)) {}
    std::unique_ptr<T> object;
  };

  // Component lifecycle, driven by Node.
  void Awaken(Component& component);
  void EnableHook(Component& component);
  void DisableHook(Component& component);
  static bool GoesWithAnAncestor(const Node* node);
  void DestroyHooks(Node& node);
  void DestroyComponentNow(Component& component);

  // Pass lists: a component is in the Start list while it waits to start, and in the Update, LateUpdate
  // and FixedUpdate lists once started, unless it turned out not to override that hook. Enlist puts an
  // active and enabled component where it belongs; passes drop the ones that stopped qualifying.
  void Enlist(Component& component);
  void Enlist(Component& component, uint8_t hook, HookList& list);
  void Unlist(Component& component, uint8_t hook, HookList& list);
  template <class Call>
  void RunPass(HookList& list, uint8_t hook, Call call);

  void StartPending();
  void RunFixedSteps();
  void RunPhase(FramePhase phase);
  void CompactLists();

  Clock _clock;
  std::unique_ptr<SceneManager> _sceneManager;
  std::vector<std::unique_ptr<EngineService>> _services;
  std::vector<size_t> _serviceSlots;  // by service type number: 1 + its index in _services, 0 when not made
  std::vector<Component*> _live;      // awake components in wake-up order; null slots are compacted
  bool _liveDirty = false;
  uint64_t _lastWakeOrder = 0;
  HookList _starting;
  HookList _updating;
  HookList _lateUpdating;
  HookList _fixedUpdating;
  std::vector<Node*> _nodesToDestroy;
  std::vector<Component*> _componentsToDestroy;
  std::vector<std::unique_ptr<DeleteHolder>> _deleteLater;
  int64_t _caughtExceptions = 0;
  bool _inFrame = false;
  bool _quitRequested = false;
  Engine* _previous = nullptr;
  static Engine* _current;
};

}  // namespace engine

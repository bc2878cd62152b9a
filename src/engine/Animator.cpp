/*
 * Keeps a state hash, a running time and a weight for each layer. Awake creates the layers, so
 * before it Play and SetLayerWeight do nothing and the getters return their fallbacks. Play picks
 * a state and Update moves the times on. State names come from a table shared by all animators,
 * which StringToHash fills.
 */
#include "engine/Animator.h"

#include <map>

#include "engine/ComponentRegistry.h"
#include "engine/Time.h"

namespace engine {

// First form, before the animator assets: it keeps each layer's current state and time, and poses nothing.

namespace {
std::map<int32_t, std::string>& NamesByHash() {
  static std::map<int32_t, std::string> names;
  return names;
}
const std::string kNoState;
}  // namespace

void Animator::Register(ComponentRegistry& registry) {
  registry.Register<Animator>("Animator")
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed);
}

int32_t Animator::StringToHash(const std::string& name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  // Bytes are taken as unsigned, because a negative char would sign-extend and give another hash.
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  auto value = static_cast<int32_t>(hash);
  // emplace keeps the first name stored for a hash, so references returned by CurrentStateName
  // stay valid.
  NamesByHash().emplace(value, name);
  return value;
}

void Animator::Awake() {
  _layers.assign(2, LayerState{});
  _layers[0].weight = 1.0f;
}

void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
  if (layer < 0 || layer >= layerCount()) return;
  _layers[static_cast<size_t>(layer)].state = stateHash;
  // With a layer at 2.5, passing -1 changes the state and leaves 2.5, while the default 0 restarts
  // it.
  if (normalizedTime >= 0.0f) _layers[static_cast<size_t>(layer)].time = normalizedTime;
}

void Animator::SetTrigger(int32_t hash) {
  _triggers.push_back(hash);
}
void Animator::ResetTrigger(int32_t hash) {
  // Removes every queued copy, so one reset undoes repeated SetTrigger calls.
  std::erase(_triggers, hash);
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < layerCount()) _layers[static_cast<size_t>(layer)].weight = weight;
}
float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? _layers[static_cast<size_t>(layer)].weight : 0.0f;
}
int Animator::layerCount() const {
  return static_cast<int>(_layers.size());
}

void Animator::Update(float deltaTime) {
  for (auto& layer : _layers) layer.time += deltaTime * speed;
}

const std::string& Animator::CurrentStateName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return kNoState;
  auto found = NamesByHash().find(_layers[static_cast<size_t>(layer)].state);
  return found == NamesByHash().end() ? kNoState : found->second;
}
float Animator::CurrentNormalizedTime(int layer) const {
  return layer >= 0 && layer < layerCount() ? _layers[static_cast<size_t>(layer)].time : 0.0f;
}

void Animator::Update() {
  Update(Time::deltaTime());
}

}  // namespace engine

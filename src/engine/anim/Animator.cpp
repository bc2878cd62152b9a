/*
 * Binds an animator asset to the nodes it moves, steps its layers through their states and writes
 * the blended result to those nodes. Bind runs once, from Awake or the first call that needs the
 * asset, and fills the state the other methods work on. An update lets each layer take a trigger
 * and advance; Evaluate then builds the pose up from rest, mixes in a running fade and hands it to
 * WritePose. Later changes of state go through Enter, which also ends a held pose.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/scene/BindContext.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const std::string kNoState;

// A missing or broken animator file fails the load of the scene or template that names it, before play,
// rather than the animator's Awake, which would leave a character unposed in the middle of play.
void CheckControllerLoads(const std::string& name, const BindContext& context) {
  if (name.empty()) return;  // Awake reports it, where code may still set one
  try {
    AnimatorController::Load(name);
  } catch (const ContentError& error) {
    context.Fail(error.what());
  }
}

}  // namespace

void Animator::Register(ComponentRegistry& registry) {
  registry.Register<Animator>("Animator")
      .Field("controller", &Animator::controller, &CheckControllerLoads)
      .Field("speed", &Animator::speed);
}

// The unsigned arithmetic wraps modulo 2^32 and the cast keeps the bits, so a hash may be
// negative: "a" gives 3826002220, returned as -468965076.
int32_t Animator::StringToHash(const std::string& name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return static_cast<int32_t>(hash);
}

void Animator::Awake() {
  try {
    Bind();
  } catch (...) {
    // Reported once: an animator that cannot pose its bones stays off instead of failing every frame.
    SetEnabled(false);
    throw;
  }
}

void Animator::Bind() {
  if (_asset) return;
  if (controller.empty())
    throw ContentError(BindContext::Describe("", &node(), "Animator", "controller").substr(2) +
                       ": names no animator asset");
  const AnimatorController& asset = AnimatorController::Load(controller);
  const std::vector<std::string>& paths = asset.bones();
  // Collected in a local list first: a missing bone throws before any member has changed, so
  // _asset stays null and the animator still counts as unbound.
  std::vector<Node*> bones(paths.size(), nullptr);
  for (size_t i = 0; i < paths.size(); ++i) {
    bones[i] = node().Find(paths[i]);
    if (!bones[i])
      throw ContentError(
          BindContext::Describe(asset.file(), &node(), {}, "bones[" + std::to_string(i) + "]") +
          ": no node \"" + paths[i] + "\" under the animator's node");
  }
  _bones = std::move(bones);
  _rest.positions.resize(_bones.size());
  _rest.rotations.resize(_bones.size());
  // The rest pose is read before this animator has written to a bone. Reading it again after an
  // update would take an animated pose for it, which the early return on _asset prevents.
  for (size_t i = 0; i < _bones.size(); ++i) {
    _rest.positions[i] = _bones[i]->localPosition();
    _rest.rotations[i] = _bones[i]->localRotation();
  }
  _pose = _rest;
  _fadeFrom = _rest;
  _asset = &asset;
  _layers.assign(asset.layers().size(), LayerState{});
  for (size_t i = 0; i < _layers.size(); ++i) {
    _layers[i].state = asset.layers()[i].defaultState;
    _layers[i].weight = i == 0 ? 1.0f : asset.layers()[i].weight;
    size_t tracks = 0;
    for (const AnimatorController::State& state : asset.layers()[i].states)
      tracks = std::max(tracks, state.clip->tracks().size());
    _layers[i].cursors.assign(tracks, 0);
  }
  _layersStill = AllLayersStill();
}

// Has to weigh layers the way Evaluate does: a layer at weight 0 may play a moving clip without
// ending a held pose, since Evaluate skips it.
bool Animator::AllLayersStill() const {
  for (size_t layer = 0; layer < _layers.size(); ++layer) {
    const float weight = layer == 0 ? 1.0f : std::clamp(_layers[layer].weight, 0.0f, 1.0f);
    if (weight <= 0.0f) continue;
    if (!_asset->layers()[layer].states[static_cast<size_t>(_layers[layer].state)].clip->still())
      return false;
  }
  return true;
}

// Callers pass a checked layer and a valid state index. A negative normalizedTime keeps the
// layer's time, so the new clip goes on at the phase the old one had reached.
void Animator::Enter(size_t layer, int state, float normalizedTime) {
  LayerState& current = _layers[layer];
  current.state = state;
  if (normalizedTime >= 0.0f) current.time = normalizedTime;
  _layersStill = AllLayersStill();
  _poseHeld = false;
  const float fade = _asset->layers()[layer].fade;
  if (layer == 0 && fade > 0.0f) {
    // Blend from what the bones show now, not from where the old state would have gone.
    for (size_t i = 0; i < _bones.size(); ++i) {
      _fadeFrom.positions[i] = _bones[i]->localPosition();
      _fadeFrom.rotations[i] = _bones[i]->localRotation();
    }
    _fadeLeft = _fadeLength = fade;
  }
}

void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
  Bind();
  if (layer < 0 || layer >= layerCount()) return;
  const AnimatorController::Layer& layerAsset = _asset->layers()[static_cast<size_t>(layer)];
  const int state = layerAsset.FindState(stateHash);
  if (state < 0)
    throw ContentError(_asset->file() + ": layer " + std::to_string(layer) + " \"" + layerAsset.name +
                       "\" has no state with hash " + std::to_string(stateHash));
  Enter(static_cast<size_t>(layer), state, normalizedTime);
}

void Animator::SetTrigger(int32_t hash) {
  if (std::find(_triggers.begin(), _triggers.end(), hash) == _triggers.end()) _triggers.push_back(hash);
}
void Animator::ResetTrigger(int32_t hash) {
  std::erase(_triggers, hash);
}

void Animator::SetLayerWeight(int layer, float weight) {
  Bind();
  if (layer < 0 || layer >= layerCount()) return;
  _layers[static_cast<size_t>(layer)].weight = weight;
  _layersStill = AllLayersStill();
  _poseHeld = false;
}
float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? _layers[static_cast<size_t>(layer)].weight : 0.0f;
}
int Animator::layerCount() const {
  return static_cast<int>(_layers.size());
}

// Exits are tried in their own order, not in the order the triggers were set, and at most one is
// taken per call. The trigger taken is erased, so a higher layer waiting for the same one does not
// see it in this update.
void Animator::TakeTrigger(size_t layer) {
  if (_triggers.empty()) return;
  const auto& state = _asset->layers()[layer].states[static_cast<size_t>(_layers[layer].state)];
  for (const auto& [trigger, target] : state.exits) {
    const auto set = std::find(_triggers.begin(), _triggers.end(), trigger);
    if (set == _triggers.end()) continue;
    _triggers.erase(set);
    Enter(layer, target, 0.0f);
    return;
  }
}

// Time is counted in clip lengths: 0.1 s at speed 1 in a 0.8 s clip adds 0.125. A state played
// once without a next keeps counting past 1, and Evaluate clamps it to the last pose.
void Animator::Advance(size_t layer, float deltaTime) {
  LayerState& current = _layers[layer];
  const auto& states = _asset->layers()[layer].states;
  const auto& state = states[static_cast<size_t>(current.state)];
  const float seconds = deltaTime * speed * state.speed;
  current.time += seconds / state.clip->length();
  if (state.loop || state.next < 0 || current.time < 1.0f) return;
  // The time past the end carries into the next state, in that state's own pace.
  const float overflowSeconds = (current.time - 1.0f) * state.clip->length() / std::max(state.speed, 1e-6f);
  // For example, time 1.25 in a 0.8 s clip at speed 2 is 0.25 * 0.8 / 2 = 0.1 s over; a next state
  // of 0.5 s at speed 1 then starts at 0.2.
  const auto& next = states[static_cast<size_t>(state.next)];
  Enter(layer, state.next, overflowSeconds * next.speed / next.clip->length());
}

void Animator::Evaluate(float deltaTime) {
  // A held pose is still compared with the bones, so one that other code has moved is put back.
  if (_poseHeld) {
    WritePose(true);
    return;
  }
  for (size_t layer = 0; layer < _layers.size(); ++layer) {
    const float weight = layer == 0 ? 1.0f : std::clamp(_layers[layer].weight, 0.0f, 1.0f);
    // Starting from rest clears the last update's result, so a channel the base clip does not key
    // shows its rest value instead of a leftover.
    if (layer == 0) _pose = _rest;
    if (weight <= 0.0f) continue;
    LayerState& current = _layers[layer];
    const auto& state = _asset->layers()[layer].states[static_cast<size_t>(current.state)];
    const float phase =
        state.loop ? current.time - std::floor(current.time) : std::clamp(current.time, 0.0f, 1.0f);
    const float seconds = phase * state.clip->length();
    state.clip->BlendPose(seconds, weight, std::span(current.cursors).first(state.clip->tracks().size()),
                          _pose.rotations, _pose.positions);
  }
  if (_fadeLeft > 0.0f) {
    // The old pose's share falls with the time left: 0.05 s into a 0.15 s fade it is 0.1 / 0.15,
    // about two thirds. The update that reaches 0 writes the new pose in full, and holding can
    // begin on the one after.
    _fadeLeft = std::max(_fadeLeft - deltaTime * speed, 0.0f);
    const float from = _fadeLeft / _fadeLength;
    for (size_t i = 0; i < _bones.size(); ++i) {
      _pose.rotations[i] = glm::slerp(_pose.rotations[i], _fadeFrom.rotations[i], from);
      _pose.positions[i] = glm::mix(_pose.positions[i], _fadeFrom.positions[i], from);
    }
  } else {
    _poseHeld = _layersStill;
  }
  WritePose(false);
}

void Animator::WritePose(bool onlyChanged) {
  // Held in locals: a write to a bone could otherwise be taken to change the vectors themselves, and their
  // starts would be read again for every bone.
  const std::span<Node* const> bones(_bones);
  const std::span<const glm::vec3> positions(_pose.positions);
  const std::span<const glm::quat> rotations(_pose.rotations);
  for (size_t i = 0; i < bones.size(); ++i) {
    Node& bone = *bones[i];
    // Compared by their bits: a -0 that replaces a +0 is a change.
    if (!onlyChanged || std::memcmp(&bone.localPosition(), &positions[i], sizeof(glm::vec3)) != 0)
      bone.SetLocalPosition(positions[i]);
    if (!onlyChanged || std::memcmp(&bone.localRotation(), &rotations[i], sizeof(glm::quat)) != 0)
      bone.SetLocalRotation(rotations[i]);
  }
}

void Animator::Update(float deltaTime) {
  if (!_asset) Bind();
  // The trigger comes before the advance, so a state it enters already moves by this update's
  // time. Layers run from the base up, which gives the base first claim on a trigger.
  for (size_t layer = 0; layer < _layers.size(); ++layer) {
    TakeTrigger(layer);
    Advance(layer, deltaTime);
  }
  Evaluate(deltaTime);
}

const std::string& Animator::CurrentStateName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return kNoState;
  const LayerState& current = _layers[static_cast<size_t>(layer)];
  return _asset->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(current.state)].name;
}
float Animator::CurrentNormalizedTime(int layer) const {
  return layer >= 0 && layer < layerCount() ? _layers[static_cast<size_t>(layer)].time : 0.0f;
}

void Animator::Update() {
  Update(Time::deltaTime());
}

}  // namespace engine

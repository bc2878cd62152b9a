/*
 * Turns animator JSON into checked runtime controllers and keeps them by name. Load looks in a
 * cache tied to the resource cache's generation and, on a miss, has FromJson bind the document to
 * plain asset records, from which Builder fills a controller. Builder reads bones, then clips,
 * then layers, since a later part names things in an earlier one, and replaces those names by
 * indices, pointers and hashes. Controllers outlive a change of generation, so the pointers
 * animators keep stay valid.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <map>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorAsset.h"
#include "engine/scene/BindContext.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

// Binding a document needs these records, so FromJson calls this first; later calls return early.
// AnimatorAsset is registered last, so finding it means the others are there too. The strings are
// the keys of the JSON file and may differ from the member, as "default" does from defaultState.
void RegisterAssetRecords() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  if (registry.FindRecord(typeid(AnimatorAsset))) return;
  registry.RegisterRecord<BoneTrackAsset>("BoneTrack")
      .Field("bone", &BoneTrackAsset::bone)
      .Field("t", &BoneTrackAsset::t)
      .Field("rot", &BoneTrackAsset::rot)
      .Field("pos", &BoneTrackAsset::pos);
  registry.RegisterRecord<ClipAsset>("Clip")
      .Field("name", &ClipAsset::name)
      .Field("length", &ClipAsset::length)
      .Field("tracks", &ClipAsset::tracks);
  registry.RegisterRecord<StateAsset>("AnimatorState")
      .Field("name", &StateAsset::name)
      .Field("clip", &StateAsset::clip)
      .Field("loop", &StateAsset::loop)
      .Field("speed", &StateAsset::speed)
      .Field("next", &StateAsset::next);
  registry.RegisterRecord<TransitionAsset>("AnimatorTransition")
      .Field("trigger", &TransitionAsset::trigger)
      .Field("from", &TransitionAsset::from)
      .Field("to", &TransitionAsset::to);
  registry.RegisterRecord<LayerAsset>("AnimatorLayer")
      .Field("name", &LayerAsset::name)
      .Field("default", &LayerAsset::defaultState)
      .Field("weight", &LayerAsset::weight)
      .Field("fade", &LayerAsset::fade)
      .Field("states", &LayerAsset::states)
      .Field("transitions", &LayerAsset::transitions);
  registry.RegisterRecord<AnimatorAsset>("AnimatorAsset")
      .Field("bones", &AnimatorAsset::bones)
      .Field("clips", &AnimatorAsset::clips)
      .Field("layers", &AnimatorAsset::layers);
}

struct Cache {
  uint64_t generation = 0;
  std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> controllers;
  // Controllers of an earlier content cache: animators that bound to them may still be alive.
  std::vector<std::unique_ptr<AnimatorController>> retired;
};

Cache& ControllerCache() {
  static Cache cache;
  return cache;
}

}  // namespace

int AnimatorController::Layer::FindState(int32_t hash) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].hash == hash) return static_cast<int>(i);
  return -1;
}

// Checks the records' names against each other and fills the controller; each failure names the field.
class AnimatorController::Builder {
 public:
  Builder(AnimatorController& out, BindContext& context) : _out(out), _context(context) {}

  void Build(const AnimatorAsset& asset) {
    ReadBones(asset.bones);
    {
      // This block closes the "clips" scope before "layers" opens, so a failure in a layer is not
      // reported as lying under the clips.
      BindContext::FieldScope clips(_context, "clips");
      for (size_t i = 0; i < asset.clips.size(); ++i) {
        BindContext::FieldScope item(_context, i);
        ReadClip(asset.clips[i]);
      }
    }
    BindContext::FieldScope layers(_context, "layers");
    if (asset.layers.empty()) _context.Fail("an animator needs at least one layer");
    for (size_t i = 0; i < asset.layers.size(); ++i) {
      BindContext::FieldScope item(_context, i);
      ReadLayer(asset.layers[i]);
    }
  }

 private:
  void ReadBones(const std::vector<std::string>& bones) {
    BindContext::FieldScope scope(_context, "bones");
    for (size_t i = 0; i < bones.size(); ++i) {
      BindContext::FieldScope item(_context, i);
      if (bones[i].empty()) _context.Fail("empty bone path");
      // The search covers the entries before this one, so the second of two equal paths is the one
      // reported. A bone's place in this list is the index its tracks carry and the Animator's
      // bone arrays use, so the order must be kept.
      if (std::find(bones.begin(), bones.begin() + static_cast<ptrdiff_t>(i), bones[i]) !=
          bones.begin() + static_cast<ptrdiff_t>(i))
        _context.Fail("bone \"" + bones[i] + "\" is listed twice");
    }
    _out._bones = bones;
  }

  void ReadClip(const ClipAsset& asset) {
    if (asset.name.empty()) {
      BindContext::FieldScope field(_context, "name");
      _context.Fail("a clip needs a name");
    }
    // The controller holds just the clips read so far, which makes FindClip a test for duplicates
    // here.
    if (FindClip(asset.name)) {
      BindContext::FieldScope field(_context, "name");
      _context.Fail("clip \"" + asset.name + "\" is defined twice");
    }
    // Written as a negated test so that NaN fails too. Animator::Advance divides by this length.
    if (!(asset.length > 0.0f)) {
      BindContext::FieldScope field(_context, "length");
      _context.Fail("a clip's length must be above 0 seconds");
    }
    std::vector<AnimationClip::Track> tracks;
    BindContext::FieldScope scope(_context, "tracks");
    for (size_t i = 0; i < asset.tracks.size(); ++i) {
      BindContext::FieldScope item(_context, i);
      tracks.push_back(ReadTrack(asset.tracks[i], asset.length));
    }
    auto clip = std::make_unique<AnimationClip>(asset.name, asset.length, std::move(tracks));
    _out._clips.push_back(std::move(clip));
  }

  AnimationClip::Track ReadTrack(const BoneTrackAsset& asset, float length) {
    int bone = -1;
    {
      BindContext::FieldScope field(_context, "bone");
      const auto found = std::find(_out._bones.begin(), _out._bones.end(), asset.bone);
      if (found == _out._bones.end()) _context.Fail("unknown bone \"" + asset.bone + "\" (not in \"bones\")");
      bone = static_cast<int>(found - _out._bones.begin());
    }
    {
      BindContext::FieldScope field(_context, "t");
      if (asset.t.empty()) _context.Fail("a track needs at least one key time");
      // Times must lie in 0..length and rise strictly, since two keys at one time would leave no
      // span to blend across: in a 0.8 s clip 0, 0.4, 0.8 passes, while 0, 0.4, 0.4 fails at index
      // 2.
      for (size_t i = 0; i < asset.t.size(); ++i) {
        BindContext::FieldScope item(_context, i);
        if (asset.t[i] < 0.0f || asset.t[i] > length) _context.Fail("key time outside the clip's length");
        if (i > 0 && asset.t[i] <= asset.t[i - 1]) _context.Fail("key times must rise");
      }
    }
    if (asset.rot.empty() && asset.pos.empty()) _context.Fail("a track needs \"rot\" or \"pos\" keys");
    CheckChannel("rot", asset.rot.size(), asset.t.size());
    CheckChannel("pos", asset.pos.size(), asset.t.size());
    return AnimationClip::Track(bone, asset.t, asset.rot, asset.pos);
  }

  void CheckChannel(const char* name, size_t keys, size_t times) {
    // No keys means the track leaves the channel out. Otherwise there must be one key per time,
    // because RotationAt and PositionAt index the channel with the key found among the times.
    if (keys == 0 || keys == times) return;
    BindContext::FieldScope field(_context, name);
    _context.Fail("has " + std::to_string(keys) + " keys for " + std::to_string(times) + " times");
  }

  void ReadLayer(const LayerAsset& asset) {
    Layer layer;
    layer.name = asset.name;
    layer.weight = asset.weight;
    // A negative fade becomes 0, which Animator::Enter takes as no fade.
    layer.fade = std::max(asset.fade, 0.0f);
    {
      BindContext::FieldScope states(_context, "states");
      if (asset.states.empty()) _context.Fail("a layer needs at least one state");
      for (size_t i = 0; i < asset.states.size(); ++i) {
        BindContext::FieldScope item(_context, i);
        layer.states.push_back(ReadState(asset.states[i], layer));
      }
      // A second pass, because next may name a state further down the list: with Walk listed
      // before Idle, a next of Idle could not be found while Walk is being read.
      for (size_t i = 0; i < asset.states.size(); ++i) {
        if (asset.states[i].next.empty()) continue;
        BindContext::FieldScope item(_context, i);
        BindContext::FieldScope field(_context, "next");
        layer.states[i].next = StateIndex(layer, asset.states[i].next);
      }
    }
    if (!asset.defaultState.empty()) {
      BindContext::FieldScope field(_context, "default");
      layer.defaultState = StateIndex(layer, asset.defaultState);
    }
    BindContext::FieldScope transitions(_context, "transitions");
    for (size_t i = 0; i < asset.transitions.size(); ++i) {
      BindContext::FieldScope item(_context, i);
      ReadTransition(asset.transitions[i], layer);
    }
    _out._layers.push_back(std::move(layer));
  }

  State ReadState(const StateAsset& asset, const Layer& layer) {
    State state;
    {
      BindContext::FieldScope field(_context, "name");
      if (asset.name.empty()) _context.Fail("a state needs a name");
      state.name = asset.name;
      state.hash = Animator::StringToHash(asset.name);
      // Compares hashes, not names: two different names with one hash are refused as well, since a
      // lookup by hash could reach only the first of them.
      if (layer.FindState(state.hash) >= 0) _context.Fail("state \"" + asset.name + "\" is defined twice");
    }
    BindContext::FieldScope field(_context, "clip");
    state.clip = FindClip(asset.clip);
    if (!state.clip) _context.Fail("unknown clip \"" + asset.clip + "\"");
    state.loop = asset.loop;
    state.speed = asset.speed;
    return state;
  }

  // A transition becomes one exit on each state it leaves: BenchExit from Bench and BenchPress
  // adds a pair to both. Animator::TakeTrigger tries a state's exits in the order added here, so
  // the earlier transition in the file wins when the triggers of two are set.
  void ReadTransition(const TransitionAsset& asset, Layer& layer) {
    if (asset.trigger.empty()) {
      BindContext::FieldScope field(_context, "trigger");
      _context.Fail("a transition needs a trigger");
    }
    int to = 0;
    {
      BindContext::FieldScope field(_context, "to");
      to = StateIndex(layer, asset.to);
    }
    BindContext::FieldScope from(_context, "from");
    if (asset.from.empty()) _context.Fail("a transition needs at least one state to leave");
    for (size_t i = 0; i < asset.from.size(); ++i) {
      BindContext::FieldScope item(_context, i);
      const int source = StateIndex(layer, asset.from[i]);
      layer.states[static_cast<size_t>(source)].exits.emplace_back(Animator::StringToHash(asset.trigger), to);
    }
  }

  // The name is compared after the hash because an unknown name could share its hash with a real
  // state. Callers use the result as an index without a check, so they count on Fail not
  // returning.
  int StateIndex(const Layer& layer, const std::string& name) const {
    const int index = layer.FindState(Animator::StringToHash(name));
    if (index < 0 || layer.states[static_cast<size_t>(index)].name != name)
      _context.Fail("unknown state \"" + name + "\"");
    return index;
  }

  // The clips are held by unique_ptr, so a pointer returned here stays valid when _clips grows;
  // states keep it for as long as the controller lives.
  const AnimationClip* FindClip(const std::string& name) const {
    for (const auto& clip : _out._clips)
      if (clip->name() == name) return clip.get();
    return nullptr;
  }

  AnimatorController& _out;
  BindContext& _context;
};

std::unique_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& document,
                                                                 std::string file) {
  RegisterAssetRecords();
  AnimatorAsset asset;
  BindContext context(file);
  BindRecord(document, asset, context);
  auto controller = std::make_unique<AnimatorController>();
  controller->_file = std::move(file);
  Builder(*controller, context).Build(asset);
  return controller;
}

const AnimatorController& AnimatorController::Load(const std::string& name) {
  Cache& cache = ControllerCache();
  if (cache.generation != Resources::CacheGeneration()) {
    for (auto& entry : cache.controllers) cache.retired.push_back(std::move(entry.second));
    // The moved-out entries hold null and must go, or the lookup below could find one and
    // dereference it.
    cache.controllers.clear();
    cache.generation = Resources::CacheGeneration();
  }
  if (auto found = cache.controllers.find(name); found != cache.controllers.end()) return *found->second;
  const std::string path = "animators/" + name;
  // A file that fails throws before the emplace, so nothing is cached for it and a later call
  // reads it again.
  auto controller = FromJson(Resources::Load(path), path + ".json");
  return *cache.controllers.emplace(name, std::move(controller)).first->second;
}

}  // namespace engine

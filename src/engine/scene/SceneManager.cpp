/*
 * Keeps the build list's scenes and moves them between loaded and unloaded. The Async calls only
 * queue a request, which ProcessPending later runs through the same LoadNow and UnloadNow that the
 * immediate paths use. _loadOrder holds the build indices of the loaded scenes, oldest first, and
 * decides both the unload order and which scene becomes active when the active one goes. The
 * persistent scene stands outside the list and the order, so a Single load leaves its nodes alone.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : _engine(engine), _persistent(std::make_unique<Scene>(-1, "DontDestroyOnLoad")) {
  _persistent->_isLoaded = true;
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Instance() {
  return Engine::Current().sceneManager();
}

void SceneManager::SetBuildList(std::vector<std::string> scenePaths) {
  // Runs while _scenes still holds the old list, since _loadOrder indexes into it.
  UnloadBuildScenesNow();
  _buildVersion.clear();
  _scenes.clear();
  _loadOrder.clear();
  _activeScene = nullptr;
  for (size_t i = 0; i < scenePaths.size(); ++i)
    _scenes.push_back(std::make_unique<Scene>(static_cast<int32_t>(i), std::move(scenePaths[i])));
}

void SceneManager::LoadBuildList() {
  const auto file = Resources::ContentRoot() / "build.json";
  const nlohmann::json json = Resources::ReadJsonFile(file);
  if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array())
    throw ContentError(file.string() + ": expected an object with a \"scenes\" array");
  std::vector<std::string> paths;
  for (size_t i = 0; i < json["scenes"].size(); ++i) {
    const auto& entry = json["scenes"][i];
    if (!entry.is_string())
      throw ContentError(file.string() + ": scenes[" + std::to_string(i) + "] must be a scene file path");
    paths.push_back(entry.get<std::string>());
  }
  std::string version;
  if (json.contains("version")) {
    if (!json["version"].is_string() || json["version"].get<std::string>().empty())
      throw ContentError(file.string() + ": \"version\" must be a version text such as \"1.4.0\"");
    version = json["version"].get<std::string>();
  }
  // The whole file is checked before this, so a bad one leaves the old list in place. The version
  // is set afterwards because SetBuildList clears it.
  SetBuildList(std::move(paths));
  _buildVersion = std::move(version);
}

void SceneManager::CheckIndex(int32_t index) const {
  if (index < 0 || index >= sceneCountInBuildSettings())
    throw std::out_of_range("scene build index " + std::to_string(index) + " is not in the build list (" +
                            std::to_string(_scenes.size()) + " scenes)");
}

Scene& SceneManager::GetSceneByBuildIndex(int32_t index) {
  CheckIndex(index);
  return *_scenes[static_cast<size_t>(index)];
}

// An index outside the list gives false here, where GetSceneByBuildIndex throws.
bool SceneManager::IsLoaded(int32_t index) const {
  return index >= 0 && index < sceneCountInBuildSettings() && _scenes[static_cast<size_t>(index)]->isLoaded();
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  for (int32_t i : _loadOrder) out.push_back(_scenes[static_cast<size_t>(i)].get());
  return out;
}

Scene* SceneManager::GetActiveScene() const {
  return _activeScene;
}

Scene& SceneManager::LoadScene(int32_t index, LoadSceneMode mode) {
  CheckIndex(index);
  LoadNow(index, mode);
  return *_scenes[static_cast<size_t>(index)];
}

AsyncOperation& SceneManager::LoadSceneAsync(int32_t index, LoadSceneMode mode) {
  CheckIndex(index);
  _operations.push_back(std::make_unique<AsyncOperation>());
  _pending.push_back({true, index, mode, _operations.back().get()});
  return *_operations.back();
}

AsyncOperation& SceneManager::UnloadSceneAsync(int32_t index) {
  CheckIndex(index);
  _operations.push_back(std::make_unique<AsyncOperation>());
  // The mode is only a filler here; ProcessPending ignores it for an unload.
  _pending.push_back({false, index, LoadSceneMode::Additive, _operations.back().get()});
  return *_operations.back();
}

void SceneManager::ProcessPending() {
  // Requests made by the handlers below wait for the next frame boundary.
  auto pending = std::move(_pending);
  _pending.clear();
  for (auto& p : pending) {
    if (p.load)
      LoadNow(p.index, p.mode);
    else
      UnloadNow(p.index);
    p.operation->isDone = true;
    p.operation->progress = 1.0f;
    p.operation->completed.Invoke(*p.operation);
  }
  // Finished operations nobody can still be waiting on (older than this boundary) are dropped.
  std::erase_if(_operations, [&](const std::unique_ptr<AsyncOperation>& op) {
    if (!op->isDone) return false;
    // An operation finished in this call is kept until the next one, so the reference its caller
    // holds can still be read for isDone in between.
    return std::none_of(pending.begin(), pending.end(),
                        [&](const Pending& p) { return p.operation == op.get(); });
  });
}

void SceneManager::LoadNow(int32_t index, LoadSceneMode mode) {
  Scene& scene = *_scenes[static_cast<size_t>(index)];
  // Unloading first lets Single reload a scene that is already loaded, where Additive throws. If
  // the builder then throws, the old scenes are already gone.
  if (mode == LoadSceneMode::Single) UnloadBuildScenesNow();
  if (scene.isLoaded())
    throw std::logic_error("scene " + std::to_string(index) + " (" + scene.path() + ") is already loaded");
  if (!_builder) throw std::logic_error("no scene builder is set");
  std::vector<std::unique_ptr<Node>> roots = _builder(scene.path());
  // The state is set before AddRoot wakes components, so one that calls Instantiate without a
  // parent finds an active scene and does not throw.
  scene._isLoaded = true;
  _loadOrder.push_back(index);
  if (!_activeScene) _activeScene = &scene;
  for (auto& root : roots) scene.AddRoot(std::move(root));
  sceneLoaded.Invoke(scene, mode);
}

void SceneManager::UnloadNow(int32_t index) {
  Scene& scene = *_scenes[static_cast<size_t>(index)];
  if (!scene.isLoaded()) return;
  // GetRootNodes returns a copy of the pointers, so the loop holds even if Destroy changes the
  // root list.
  for (Node* root : scene.GetRootNodes()) _engine.Destroy(root);
  _engine.FlushDestroyed();
  scene._roots.clear();
  scene._isLoaded = false;
  std::erase(_loadOrder, index);
  // With load order 0, 2, 1 and scene 0 active, unloading 0 makes scene 2 active.
  if (_activeScene == &scene)
    _activeScene = _loadOrder.empty() ? nullptr : _scenes[static_cast<size_t>(_loadOrder.front())].get();
  sceneUnloaded.Invoke(scene);
}

void SceneManager::UnloadBuildScenesNow() {
  // A copy, because UnloadNow erases from _loadOrder.
  auto order = _loadOrder;
  for (int32_t index : order) UnloadNow(index);
}

void SceneManager::UnloadAllNow() {
  UnloadBuildScenesNow();
  for (Node* root : _persistent->GetRootNodes()) _engine.Destroy(root);
  _engine.FlushDestroyed();
}

// The entire tree moves, as scenes own their nodes through the roots; a second call for the same
// tree does nothing.
void SceneManager::DontDestroyOnLoad(Node* node) {
  if (!node) throw std::invalid_argument("DontDestroyOnLoad: null node");
  Node* root = node;
  while (root->parent()) root = root->parent();
  Scene* from = root->scene();
  if (from == _persistent.get()) return;
  if (!from) throw std::logic_error("DontDestroyOnLoad: '" + root->name() + "' is in no scene");
  _persistent->AdoptRoot(*from, root);
}

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

class Node;
class Scene;
class Engine;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// An asynchronous scene operation; done at the next frame boundary.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0.0f;
  Signal<AsyncOperation&> completed;
};

// The scenes of the build list (content/build.json) and their loading. Loads and unloads requested during a
// frame complete at the end of it, in request order; the scene-loaded event carries the scene and the mode.
class SceneManager {
 public:
  // Builds the root nodes of a scene file; the scene-file loader plugs in here (tests may use their own).
  using SceneBuilder = std::function<std::vector<std::unique_ptr<Node>>(const std::string& path)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  static SceneManager& Instance();

  // The build list: scene file paths relative to the content root, in build order.
  void SetBuildList(std::vector<std::string> scenePaths);
  // Reads {"scenes": [...], "version": "X.Y.Z"} from content/build.json ("version" may be left out).
  void LoadBuildList();
  // The version the build list names; empty when it names none or was set in code.
  const std::string& buildVersion() const { return _buildVersion; }
  void SetSceneBuilder(SceneBuilder builder) { _builder = std::move(builder); }

  int32_t sceneCountInBuildSettings() const { return static_cast<int32_t>(_scenes.size()); }
  Scene& GetSceneByBuildIndex(int32_t index);
  bool IsLoaded(int32_t index) const;
  // Loaded scenes in load order.
  std::vector<Scene*> LoadedScenes() const;
  // Where new root nodes go (the first loaded scene unless set).
  Scene* GetActiveScene() const;
  void SetActiveScene(Scene* scene) { _activeScene = scene; }

  // Loads now (app boot). Raises sceneLoaded.
  Scene& LoadScene(int32_t index, LoadSceneMode mode = LoadSceneMode::Single);
  AsyncOperation& LoadSceneAsync(int32_t index, LoadSceneMode mode = LoadSceneMode::Single);
  AsyncOperation& UnloadSceneAsync(int32_t index);

  Signal<Scene&, LoadSceneMode> sceneLoaded;
  Signal<Scene&> sceneUnloaded;

  // Keeps the tree of node (its topmost ancestor with everything under it) across scene loads: the root
  // moves into the persistent scene, which no load or unload touches. Throws when the node is in no scene.
  void DontDestroyOnLoad(Node* node);
  // The scene of the kept nodes (build index -1); always loaded, never in LoadedScenes(). Nodes may also be
  // created in it directly.
  Scene& persistentScene() { return *_persistent; }

  // Engine: completes the pending operations (end of frame).
  void ProcessPending();
  // Destroys every loaded scene's nodes and the kept nodes (engine shutdown).
  void UnloadAllNow();

 private:
  struct Pending {
    bool load;
    int32_t index;
    LoadSceneMode mode;
    AsyncOperation* operation;
  };
  void CheckIndex(int32_t index) const;
  void LoadNow(int32_t index, LoadSceneMode mode);
  void UnloadNow(int32_t index);
  void UnloadBuildScenesNow();

  Engine& _engine;
  std::vector<std::unique_ptr<Scene>> _scenes;
  std::unique_ptr<Scene> _persistent;
  std::vector<int32_t> _loadOrder;
  Scene* _activeScene = nullptr;
  SceneBuilder _builder;
  std::string _buildVersion;
  std::vector<Pending> _pending;
  std::vector<std::unique_ptr<AsyncOperation>> _operations;
};

}  // namespace engine

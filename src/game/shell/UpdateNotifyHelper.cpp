/*
 * Shows the update notice through one view, built on first need, and passes the player's answer to
 * the caller. ShowPopup has TryLoadView read the settings, instantiate the template they name and
 * find the view in it; later calls reuse that view. The visible flag keeps a second popup from
 * opening and is cleared by an answer, by HidePopup or when the view is forgotten.
 */
#include "game/shell/UpdateNotifyHelper.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "game/flow/Log.h"

bool UpdateNotifyHelper::TryLoadView() {
  if (_view != nullptr) return true;
  const std::filesystem::path settingsFile =
      engine::Resources::ContentRoot() / (std::string(kSettingsPath) + ".json");
  if (!std::filesystem::exists(settingsFile)) {
    Game::Log::Error("[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다.");
    return false;
  }
  const nlohmann::json& settings = engine::Resources::Load(kSettingsPath);
  const std::string path =
      settings.is_object() && settings.contains("_viewPrefabPath") && settings["_viewPrefabPath"].is_string()
          ? settings["_viewPrefabPath"].get<std::string>()
          : std::string();
  // An empty path must stop here: joined to the content root it names the root folder itself,
  // which would pass the exists check below.
  if (path.empty()) {
    Game::Log::Error("[UpdateNorifyHelper.TryLoadView] 셋팅에 프리팹 경로가 없습니다.");
    return false;
  }
  if (!std::filesystem::exists(engine::Resources::ContentRoot() / path)) {
    Game::Log::Error("[UpdateNorifyHelper.TryLoadView] 뷰 프리팹 로드에 실패했습니다. 경로 : " + path);
    return false;
  }
  engine::Node* built = nullptr;
  try {
    built = engine::Instantiate(engine::Template::Load(path));
  } catch (const std::exception& error) {
    Game::Log::Error("[UpdateNotifyHelper.TryLoadView] 뷰 생성에 실패했습니다. 경로 : " + path);
    Game::Log::Warning(error.what());
    return false;
  }
  IUpdateNotifyPopupView* view = built->GetComponentInChildren<IUpdateNotifyPopupView>(true);
  if (view == nullptr) {
    engine::Engine::Current().Destroy(built);
    Game::Log::Error(
        "[UpdateNotifyHelper.TryLoadView] 뷰에서 IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : " + path);
    return false;
  }
  // Kept across scene loads, like everything else of the shell.
  engine::SceneManager::Instance().DontDestroyOnLoad(built);
  // Set only after every step has succeeded, so after a failure the next ShowPopup tries the whole
  // load again.
  _view = view;
  return true;
}

void UpdateNotifyHelper::ShowPopup(std::function<void(EResult)> onHideCallback) {
  if (!_isVisiblePopup && TryLoadView()) {
    _isVisiblePopup = true;
    _view->Show([callback = std::move(onHideCallback)](EResult result) mutable {
      // Cleared before the callback runs, so the callback may itself call ShowPopup.
      _isVisiblePopup = false;
      auto handOver = std::move(callback);
      if (handOver) handOver(result);
    });
    return;
  }
  if (onHideCallback) onHideCallback(EResult::NotNow);
}

// UpdateNotifyPopupView::Hide drops its stored callback, so closing that view this way gives the
// caller no answer.
void UpdateNotifyHelper::HidePopup() {
  if (!_isVisiblePopup) return;
  if (_view != nullptr) _view->Hide();
  _isVisiblePopup = false;
}

// Without this, _view would dangle and TryLoadView would go on reporting it as ready. A view other
// than the current one is ignored.
void UpdateNotifyHelper::ForgetView(const IUpdateNotifyPopupView* view) {
  if (_view != view) return;
  _view = nullptr;
  _isVisiblePopup = false;
}

void UpdateNotifyHelper::ResetProcessState() {
  _view = nullptr;
  _isVisiblePopup = false;
}

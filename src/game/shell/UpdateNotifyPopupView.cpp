/*
 * Turns a click on one of two buttons into a single answer for whoever showed the panel. Awake
 * attaches the click handlers and hides the panel, Show stores the callback, and Close hides the
 * panel and hands over the result. OnDestroy detaches the handlers and tells UpdateNotifyHelper to
 * drop its pointer.
 */
#include "game/shell/UpdateNotifyPopupView.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "game/shell/UpdateNotifyHelper.h"

void UpdateNotifyPopupView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<UpdateNotifyPopupView>("UpdateNotifyPopupView")
      .Field("_panel", &UpdateNotifyPopupView::_panel)
      .Field("_updateButton", &UpdateNotifyPopupView::_updateButton)
      .Field("_notNowButton", &UpdateNotifyPopupView::_notNowButton);
}

void UpdateNotifyPopupView::Awake() {
  if (_updateButton != nullptr) _updateClick = _updateButton->onClick.Add([this] { Close(EResult::Update); });
  if (_notNowButton != nullptr) _notNowClick = _notNowButton->onClick.Add([this] { Close(EResult::NotNow); });
  if (_panel != nullptr) _panel->SetActive(false);
}

void UpdateNotifyPopupView::OnDestroy() {
  // The handlers capture this, so they must not stay on a button after the view is gone; id 0
  // means none was attached.
  if (_updateButton != nullptr && _updateClick != 0) _updateButton->onClick.Remove(_updateClick);
  if (_notNowButton != nullptr && _notNowClick != 0) _notNowButton->onClick.Remove(_notNowClick);
  UpdateNotifyHelper::ForgetView(this);
}

void UpdateNotifyPopupView::Show(std::function<void(EResult)> onCloseCallback) {
  // Replaces a callback still waiting for an answer without calling it.
  _onClose = std::move(onCloseCallback);
  if (_panel != nullptr) _panel->SetActive(true);
}

void UpdateNotifyPopupView::Hide() {
  _onClose = nullptr;
  if (_panel != nullptr) _panel->SetActive(false);
}

bool UpdateNotifyPopupView::IsShown() const {
  return _panel != nullptr && _panel->activeSelf();
}

void UpdateNotifyPopupView::Close(EResult result) {
  // Taken out first: the answer may show the notice again.
  auto onClose = std::move(_onClose);
  _onClose = nullptr;
  // Hidden before the callback runs, or a notice shown again from there would be hidden at once.
  if (_panel != nullptr) _panel->SetActive(false);
  if (onClose) onClose(result);
}

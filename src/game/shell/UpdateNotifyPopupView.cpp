#include "game/shell/UpdateNotifyPopupView.h"

#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "game/shell/UpdateNotifyHelper.h"

void UpdateNotifyPopupView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<UpdateNotifyPopupView>("UpdateNotifyPopupView")
      .Field("_updateButton", &UpdateNotifyPopupView::_updateButton)
      .Field("_notNowButton", &UpdateNotifyPopupView::_notNowButton);
}

void UpdateNotifyPopupView::Awake() {
  if (_updateButton != nullptr) _updateClick = _updateButton->onClick.Add([this] { Close(EResult::Update); });
  if (_notNowButton != nullptr) _notNowClick = _notNowButton->onClick.Add([this] { Close(EResult::NotNow); });
}

void UpdateNotifyPopupView::OnDestroy() {
  if (_updateButton != nullptr && _updateClick != 0) _updateButton->onClick.Remove(_updateClick);
  if (_notNowButton != nullptr && _notNowClick != 0) _notNowButton->onClick.Remove(_notNowClick);
  UpdateNotifyHelper::ForgetView(this);
}

void UpdateNotifyPopupView::Show(std::function<void(EResult)> onCloseCallback) {
  _onClose = std::move(onCloseCallback);
  node().SetActive(true);
}

void UpdateNotifyPopupView::Hide() {
  _onClose = nullptr;
  node().SetActive(false);
}

void UpdateNotifyPopupView::Close(EResult result) {
  auto onClose = std::move(_onClose);
  _onClose = nullptr;
  node().SetActive(false);
  if (onClose) onClose(result);
}

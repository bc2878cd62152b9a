#include "render/web/BrowserPage.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include <utility>

namespace render {

namespace {

std::function<std::string()>& StateDump() {
  static std::function<std::string()> dump;
  return dump;
}

std::function<void(bool)>& VisibilityHandler() {
  static std::function<void(bool)> handler;
  return handler;
}

}  // namespace

void BrowserPage::SetStateDump(std::function<std::string()> dump) {
  StateDump() = std::move(dump);
}

void BrowserPage::OnVisibilityChange(std::function<void(bool visible)> handler) {
  VisibilityHandler() = std::move(handler);
}

void BrowserPage::MarkReady() {
  // readyAt: milliseconds since the navigation began, which the page's bench reads.
  emscripten_run_script("window.gymkeeper.readyAt = performance.now(); window.gymkeeper.ready = true;");
}

void BrowserPage::ShowError(const std::string& message) {
  // As a JSON string the message is a JavaScript string literal, whatever it holds.
  const std::string script = "window.gymkeeper.showError(" + nlohmann::json(message).dump() + ");";
  emscripten_run_script(script.c_str());
}

void BrowserPage::StoreOpened() {
  emscripten_run_script("window.gymkeeper.store.opened();");
}

}  // namespace render

// Called by the page's script.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* gymkeeper_dump_state() {
  static std::string text;
  text = render::StateDump() ? render::StateDump()() : std::string("null");
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE void gymkeeper_page_visibility(int visible) {
  if (render::VisibilityHandler()) render::VisibilityHandler()(visible != 0);
}
}

/*
 * Translates SDL events, one per call, into calls on engine::Input. A press claims a pointer id
 * from _pointers, moves look it up, and a release reports the pointer up before giving the id
 * back, so moves and releases without a press are dropped. Mouse positions go through FromWindow
 * and finger positions through FromNormalised; both end in drawable pixels counted from the
 * bottom. Keys pass through KeyFor and keep no state here.
 */
#include "render/InputBridge.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"

namespace render {

namespace {

// By position on the keyboard, not by the letter printed on it: W A S D stay under the left hand on
// every layout.
bool KeyFor(SDL_Scancode code, engine::KeyCode& key) {
  switch (code) {
    case SDL_SCANCODE_W:
      key = engine::KeyCode::W;
      return true;
    case SDL_SCANCODE_A:
      key = engine::KeyCode::A;
      return true;
    case SDL_SCANCODE_S:
      key = engine::KeyCode::S;
      return true;
    case SDL_SCANCODE_D:
      key = engine::KeyCode::D;
      return true;
    case SDL_SCANCODE_UP:
      key = engine::KeyCode::UpArrow;
      return true;
    case SDL_SCANCODE_DOWN:
      key = engine::KeyCode::DownArrow;
      return true;
    case SDL_SCANCODE_LEFT:
      key = engine::KeyCode::LeftArrow;
      return true;
    case SDL_SCANCODE_RIGHT:
      key = engine::KeyCode::RightArrow;
      return true;
    case SDL_SCANCODE_ESCAPE:
      key = engine::KeyCode::Escape;
      return true;
    case SDL_SCANCODE_F11:
      key = engine::KeyCode::F11;
      return true;
    default:
      // `key` stays as it was, so the caller must look at the result first.
      return false;
  }
}

// Scales window units to pixels and flips y, as SDL counts from the top. With a 400 x 800 window
// and an 800 x 1600 drawable the scale is 2, so (100, 200) becomes (200, 1200). The lower bound of
// 1 avoids dividing by zero for a window without size.
glm::vec2 FromWindow(int x, int y, const glm::ivec2& windowSize, const glm::ivec2& drawableSize) {
  const glm::vec2 scale = glm::vec2(drawableSize) / glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
  return {static_cast<float>(x) * scale.x, static_cast<float>(windowSize.y - y) * scale.y};
}

// SDL gives finger positions as fractions of the window from its top left, so no window size is
// needed: (0.25, 0.25) in an 800 x 1600 drawable becomes (200, 1200).
glm::vec2 FromNormalised(float x, float y, const glm::ivec2& drawableSize) {
  return {x * static_cast<float>(drawableSize.x), (1.0f - y) * static_cast<float>(drawableSize.y)};
}

}  // namespace

void InputBridge::Handle(const SDL_Event& event, const glm::ivec2& windowSize,
                         const glm::ivec2& drawableSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // A mouse event that SDL derived from a touch is skipped, since the finger events already
      // report that touch.
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
      engine::Input::InjectPointerDown(_pointers.Claim(PointerIds::Mouse()),
                                       FromWindow(event.button.x, event.button.y, windowSize, drawableSize));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      // The mouse has an id only while the left button is held, so hovering is not passed on.
      if (const int32_t id = _pointers.Find(PointerIds::Mouse()); id >= 0)
        engine::Input::InjectPointerMove(
            id, FromWindow(event.motion.x, event.motion.y, windowSize, drawableSize));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
      if (const int32_t id = _pointers.Find(PointerIds::Mouse()); id >= 0) {
        engine::Input::InjectPointerUp(id,
                                       FromWindow(event.button.x, event.button.y, windowSize, drawableSize));
        _pointers.Release(PointerIds::Mouse());
      }
      break;
    case SDL_FINGERDOWN:
      // SDL's finger id is the key, so fingers pressing at the same time keep separate pointers.
      engine::Input::InjectPointerDown(_pointers.Claim(PointerIds::Finger(event.tfinger.fingerId)),
                                       FromNormalised(event.tfinger.x, event.tfinger.y, drawableSize));
      break;
    case SDL_FINGERMOTION:
      if (const int32_t id = _pointers.Find(PointerIds::Finger(event.tfinger.fingerId)); id >= 0)
        engine::Input::InjectPointerMove(id, FromNormalised(event.tfinger.x, event.tfinger.y, drawableSize));
      break;
    case SDL_FINGERUP:
      if (const int32_t id = _pointers.Find(PointerIds::Finger(event.tfinger.fingerId)); id >= 0) {
        engine::Input::InjectPointerUp(id, FromNormalised(event.tfinger.x, event.tfinger.y, drawableSize));
        _pointers.Release(PointerIds::Finger(event.tfinger.fingerId));
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      engine::KeyCode key{};
      // A held key repeats its down event; the engine gets just the first.
      if (event.key.repeat != 0) break;
      if (event.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
        // Back acts once, on the way down; its release ends here too.
        if (event.type == SDL_KEYDOWN) engine::Input::InjectBack();
        break;
      }
      if (KeyFor(event.key.keysym.scancode, key)) engine::Input::InjectKey(key, event.type == SDL_KEYDOWN);
      break;
    }
    default:
      break;
  }
}

}  // namespace render

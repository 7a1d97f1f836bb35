/*
 * Turns one SDL event into at most one engine input and keeps nothing between events.
 * TranslateInput chooses by the event's type and brings pointer positions to window pixels. Key
 * presses pass through KeyOf, which folds Shift and Control into keys of their own, and then
 * FromKey, which drops unwanted repeats. Whatever has no counterpart gives nullopt.
 */
#include "platform/desktop/sdl_input.h"

#include <climits>

namespace tarnwick {
namespace {

using Phase = PointerInput::Phase;

Key WithShift(Key key, Uint16 mod) {
  if (!(mod & KMOD_SHIFT)) return key;
  switch (key) {
    case Key::Left:
      return Key::SelectLeft;
    case Key::Right:
      return Key::SelectRight;
    case Key::Home:
      return Key::SelectHome;
    case Key::End:
      return Key::SelectEnd;
    default:
      return key;
  }
}

std::optional<Key> WithControl(SDL_Keycode sym, Uint16 mod) {
  if (!(mod & KMOD_CTRL)) return std::nullopt;
  switch (sym) {
    case SDLK_a:
      return Key::SelectAll;
    case SDLK_c:
      return Key::Copy;
    case SDLK_x:
      return Key::Cut;
    case SDLK_v:
      return Key::Paste;
    default:
      return std::nullopt;
  }
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      // Shift+Delete cuts, as Ctrl+X does.
      return key.mod & KMOD_SHIFT ? Key::Cut : Key::Delete;
    case SDLK_LEFT:
      return WithShift(Key::Left, key.mod);
    case SDLK_RIGHT:
      return WithShift(Key::Right, key.mod);
    case SDLK_HOME:
      return WithShift(Key::Home, key.mod);
    case SDLK_END:
      return WithShift(Key::End, key.mod);
    case SDLK_INSERT:
      // Shift is looked at first, so Ctrl+Shift+Insert pastes. Insert alone gives nothing.
      if (key.mod & KMOD_SHIFT) return Key::Paste;
      return key.mod & KMOD_CTRL ? std::optional(Key::Copy) : std::nullopt;
    default:
      return WithControl(key.sym, key.mod);
  }
}

std::optional<Input> FromKey(const SDL_KeyboardEvent& event) {
  const auto key = KeyOf(event.keysym);
  // A key that is held down goes on counting only if it edits text; a held Escape counts once.
  if (!key || (event.repeat && !EditsText(*key))) return std::nullopt;
  return *key;
}

Input FromFinger(const SDL_TouchFingerEvent& event, Vec2 windowPixels) {
  const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Down
                      : event.type == SDL_FINGERUP ? Phase::Up
                                                   : Phase::Move;
  // SDL gives a finger's place as a fraction of the window, so it is scaled by the whole size: 0.5
  // across 1600 pixels is 800. The mask keeps the low 31 bits of the 64-bit id, which fit an int
  // and are never negative.
  return PointerInput{phase, Vec2(event.x, event.y) * windowPixels,
                      static_cast<int>(event.fingerId & INT_MAX)};
}

}  // namespace

std::optional<Input> TranslateInput(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels) {
  // With 800 points and 1600 pixels across, the density is 2 and a mouse at 100 is at pixel 200.
  const Vec2 density = windowPixels / windowPoints;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return PointerInput{Phase::Move, Vec2(event.motion.x, event.motion.y) * density};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return PointerInput{event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up,
                          Vec2(event.button.x, event.button.y) * density};
    case SDL_MOUSEWHEEL:
      // SDL counts a turn away from the user as positive y, so the sign is changed: a y of -1 adds
      // 1.
      return WheelInput{Vec2(event.wheel.mouseX, event.wheel.mouseY) * density,
                        event.wheel.preciseX - event.wheel.preciseY};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FromFinger(event.tfinger, windowPixels);
    case SDL_KEYDOWN:
      return FromKey(event.key);
    case SDL_TEXTINPUT:
      return TextInput{event.text.text};
    default:
      return std::nullopt;
  }
}

}  // namespace tarnwick

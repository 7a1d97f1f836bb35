/*
 * Feeds made-up SDL key presses to TranslateInput and compares the editing key that comes out. The
 * table mixes left and right modifiers, which SDL reports as separate bits, and repeats some keys
 * with and without a modifier.
 */
#include "platform/desktop/sdl_input.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

std::optional<Input> KeyDown(SDL_Keycode key, Uint16 mod) {
  // Zeroed first, so the fields not set here have a fixed value.
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  return TranslateInput(event, {100, 100}, {100, 100});
}

TEST(SdlInput, TheDesktopsEditingKeysMeanWhatTheyMeanThere) {
  const struct {
    SDL_Keycode key;
    Uint16 mod;
    std::optional<Key> meant;
  } cases[] = {
      {SDLK_a, KMOD_LCTRL, Key::SelectAll},
      {SDLK_a, KMOD_NONE, std::nullopt},
      {SDLK_c, KMOD_RCTRL, Key::Copy},
      {SDLK_x, KMOD_LCTRL, Key::Cut},
      {SDLK_v, KMOD_LCTRL, Key::Paste},
      {SDLK_INSERT, KMOD_LSHIFT, Key::Paste},
      {SDLK_INSERT, KMOD_LCTRL, Key::Copy},
      {SDLK_DELETE, KMOD_LSHIFT, Key::Cut},
      {SDLK_DELETE, KMOD_NONE, Key::Delete},
      {SDLK_LEFT, KMOD_LSHIFT, Key::SelectLeft},
      {SDLK_RIGHT, KMOD_RSHIFT, Key::SelectRight},
      {SDLK_HOME, KMOD_LSHIFT, Key::SelectHome},
      {SDLK_END, KMOD_LSHIFT, Key::SelectEnd},
      {SDLK_END, KMOD_NONE, Key::End},
  };
  for (const auto& [key, mod, meant] : cases) {
    const std::optional<Input> input = KeyDown(key, mod);
    // An Input may hold something other than a Key, and get_if then gives null. No input and
    // another kind of input therefore both count as nullopt, as expected for a plain A.
    const Key* got = input ? std::get_if<Key>(&*input) : nullptr;
    EXPECT_EQ(got ? std::optional(*got) : std::nullopt, meant) << SDL_GetKeyName(key) << " " << mod;
  }
}

}  // namespace
}  // namespace tarnwick

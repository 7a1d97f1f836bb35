// Menus and dialogs.
#include "monkey/monkey.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "widgets/dialog.h"

namespace tarnwick {
namespace {

// A weight and no guarantee: a button that was never tried weighs 1, so a favourite is 20 times as
// likely as that one, and others still get their turn.
constexpr float kFavouriteWeight = 20;

// Text that a field or a format string may choke on: braces and quotes, characters outside the
// basic plane, bytes that are not valid UTF-8, a change of direction and 300 letters in a row.
std::string Nonsense(Dice& dice) {
  return dice.Pick<std::string>({"", " ", "a@b", "{}%s\\\"'", "Zoë 雪 🂡", "\xff\xc0\n\t",
                                 "\u202eright to left", std::string(300, 'W')});
}

// Few enough that accounts are met again and friends find each other's matches.
std::string PlausibleText(std::string_view placeholder, Dice& dice) {
  if (placeholder.starts_with("E-mail")) return dice.Pick({"ada@example.com", "bo@example.com"});
  // Without its first letter the search finds the word capitalised or not. One fixed password lets
  // an account be signed in to again later.
  if (placeholder.find("assword") != std::string_view::npos) return "three of a kind";
  if (placeholder == "Match name") return "Den";
  return dice.Pick({"Ada", "Bodil", "Casimir", "Dagny"});
}

}  // namespace

// Decisions fall only while the fingers are idle. What a decision asks of them is played out by
// Advance over this frame and later ones.
void Monkey::Act(float seconds, bool earnest) {
  if (earnest) habits_.favourites.clear();
  if (!fingers_.IsBusy()) {
    Decide(earnest);
    fingers_.Wait(dice_.OneIn(4) ? 0.01f : dice_.Range(0.2f, 1.0f));
  }
  fingers_.Advance(seconds);
}

void Monkey::Decide(bool earnest) {
  // Long enough for the clocks of an online match to run out.
  constexpr float kLongestDoze = 45;
  if (dice_.OneIn(600)) return fingers_.Wait(dice_.Range(0.0f, kLongestDoze));
  if (const GameView* view = UncoveredTable()) return Play(*view, earnest);
  if (earnest) return Explore();
  // A search for a match would soon be cancelled by a random tap, so 24 of 25 decisions leave it
  // alone.
  const bool awaitsMatch = game_.Sees("MatchPanel") && game_.CanTap("Cancel");
  if (awaitsMatch && !dice_.OneIn(25)) return;
  if (!dice_.OneIn(8)) return Explore();
  dice_.OneIn(8) ? Frenzy() : Fidget();
}

void Monkey::Explore() {
  const Controls controls(game_);
  if (!controls.lists.empty() && dice_.OneIn(3)) {
    const Vec2 pixel = game_.GetEngine().CanvasToPixel(dice_.Pick(controls.lists));
    return fingers_.Send(WheelInput{pixel, dice_.Range(-6.0f, 6.0f)});
  }
  // Fields come before the button, so that a form is mostly sent with something in it. One time in
  // eight they stay as they are.
  if (!dice_.OneIn(8)) {
    for (const InputField* field : controls.fields) Fill(*field);
  }
  if (!controls.buttons.empty()) return Choose(controls.buttons);
  if (dice_.OneIn(4)) fingers_.Tap(AnyPoint());
}

void Monkey::Choose(const std::vector<Control>& buttons) {
  const auto* dialog = game_.FindLive<Dialog>();
  // Tries are counted per screen or kind of dialog, so a "Close" worn out in one dialog still
  // counts as new in another.
  const std::string screen = dialog ? KindOf(*dialog) : game_.GetEngine().SceneName();
  const auto timesTried = [&](const Control& button) -> int& {
    return habits_.timesTried[screen + "/" + button.name];
  };
  // The weight falls with the root of the tries: 1 when untried, 0.5 after three, 0.1 after 99. It
  // never reaches zero, so no button is ruled out.
  const Control& chosen = dice_.PickWeighted(buttons, [&](const Control& button) {
    if (habits_.favourites.contains(button.name)) return kFavouriteWeight;
    return 1 / std::sqrt(1 + static_cast<float>(timesTried(button)));
  });
  ++timesTried(chosen);
  trace_(fmt::format("taps '{}' in {}", chosen.name, screen));

  if (dice_.OneIn(25)) {
    // This may pick the same button again, which then gets both fingers.
    const Control other = dice_.Pick(buttons);
    trace_(fmt::format("and '{}' with another finger", other.name));
    return fingers_.TapBoth(chosen.point, other.point);
  }
  fingers_.Tap(chosen.point);
  if (!dice_.OneIn(8)) return;
  trace_("twice");
  fingers_.Wait(dice_.Pick({0.0f, 0.1f, 0.3f}));
  fingers_.Tap(chosen.point);
}

void Monkey::Fill(const InputField& field) {
  const std::string text =
      dice_.OneIn(12) ? Nonsense(dice_) : PlausibleText(field.Placeholder(), dice_);
  fingers_.Tap(CentreOf(field.GetNode()));
  // With the caret at the end, one Backspace for each unit of the old text's size clears the field
  // before the new text arrives.
  fingers_.Send(Key::End);
  for (std::size_t left = field.GetText().size(); left > 0; --left) fingers_.Send(Key::Backspace);
  fingers_.Send(TextInput{text});
}

void Monkey::Fidget() {
  constexpr std::array kKeys{Key::Return,     Key::Tab,         Key::Backspace,  Key::Delete,
                             Key::Left,       Key::Right,       Key::Home,       Key::End,
                             Key::Paste,      Key::Copy,        Key::Cut,        Key::SelectAll,
                             Key::SelectLeft, Key::SelectRight, Key::SelectHome, Key::SelectEnd};
  const int kind = dice_.Range(0, 5);
  trace_(std::array{"presses back", "presses a key", "types", "drags", "taps anywhere"}.at(kind));
  if (kind == 0) return fingers_.Send(Key::Escape);
  if (kind == 1) {
    game_.GetHost().clipboard = Nonsense(dice_);
    return fingers_.Send(dice_.Pick(kKeys));
  }
  if (kind == 2) return fingers_.Send(TextInput{Nonsense(dice_)});
  const Vec2 point = AnyPoint();
  kind == 3 ? fingers_.Drag(point, AnyPoint(), 0.2f) : fingers_.Tap(point);
}

// Several things within a frame or two, while whatever they open is still on its way.
void Monkey::Frenzy() {
  // The buttons are looked up once for the whole burst, so later taps go where a button stood even
  // if the screen has changed since.
  const Controls controls(game_);
  for (int left = dice_.Range(3, 9); left > 0; --left) {
    controls.buttons.empty() || dice_.OneIn(3) ? Fidget() : Choose(controls.buttons);
    fingers_.Wait(dice_.Pick({0.0f, 0.01f}));
  }
}

Vec2 Monkey::AnyPoint() {
  // The canvas has its origin in the middle: a width of 1920 gives x from -960 to 960.
  const Vec2 half = game_.GetEngine().Canvas().Size() / 2.0f;
  return {dice_.Range(-half.x, half.x), dice_.Range(-half.y, half.y)};
}

}  // namespace tarnwick

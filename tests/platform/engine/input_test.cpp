/*
 * Sends pointer and key input to a headless engine and checks which controls answer. Buttons made
 * by the fixture add their name to one shared vector, so a test can compare the order and number
 * of taps at its end. The pointer tests let their controls rest on screen before the first tap,
 * because a control that has only just come refuses presses. The key tests build their own
 * Headless and check the field together with the host's clipboard and text input state.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/tween.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/view.h"
#include "support/headless/headless.h"

namespace tarnwick {
namespace {

using Phase = PointerInput::Phase;
using testing::ElementsAre;

class Pointers : public testing::Test {
 protected:
  View Counter(const std::string& name) {
    return View(name).Size(300).OnTap([this, name] { taps.push_back(name); });
  }

  // Shows what was added, and lets the player look at it for as long as a still window rests.
  void Look() {
    game.Frame();
    game.Rest(1);
  }

  ScrollView& AddList() {
    std::vector<View> cards;
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) cards.push_back(Counter(name));
    Handle<ScrollView> list;
    // Six cards of 300 without gaps make a row of 1800 in a window of 600, which leaves 1200 to
    // scroll. Before any scrolling A covers -300 to 0, B covers 0 to 300, and C begins where the
    // window ends.
    game.Scene().Add(
        Scroll(Axis::Horizontal, Row(std::move(cards)).Gap(0)).Size(600, 300).As(list));
    Look();
    return *list;
  }

  Headless game;
  std::vector<std::string> taps;
};

TEST_F(Pointers, ATapNeedsItsPressAndReleaseOnAnUncoveredLiveButton) {
  Node& button = game.Scene().Add(Counter("Play"));
  Look();
  // The button reaches to 150, so each of these two drags has just one end on it and neither is a
  // tap.
  game.Drag({0, 0}, {400, 0});
  game.Drag({400, 0}, {0, 0});
  button.Get<Button>()->SetInteractable(false);
  game.TapAt({0, 0});
  button.Get<Button>()->SetInteractable(true);
  Node& backdrop = game.Scene().Add(Group().Fill().Blocking());
  game.TapAt({0, 0});
  EXPECT_FALSE(game.CanTap("Play"));
  EXPECT_TRUE(taps.empty());

  backdrop.Destroy();
  Look();
  game.Drag({0, 0}, {60, 0});
  EXPECT_THAT(taps, ElementsAre("Play"));
}

TEST_F(Pointers, ASecondTapInOneFrameMeetsWhatTheFirstOpened) {
  // This OnTap adds to the handler from Counter and does not replace it, so one tap both notes
  // Open and puts up the backdrop.
  game.Scene().Add(Counter("Open").OnTap([&] { game.Scene().Add(Group().Fill().Blocking()); }));
  Look();
  game.Send(Phase::Down, {0, 0});
  game.Send(Phase::Up, {0, 0});
  game.TapAt({0, 0});
  EXPECT_THAT(taps, ElementsAre("Open"));
}

// Each change brings a control under a pointer that was aimed at something else, or at nothing.
TEST_F(Pointers, AControlTakesNoPressUntilItHasBeenSeenWhereItIs) {
  using Change = std::function<void(Node & list, Node & row, Node & control)>;
  struct Case {
    const char* change;
    Change before;
    Change apply;
  };
  const std::vector<Case> cases{
      {"it appears", [](Node&, Node&, Node& control) { control.SetActive(false); },
       [](Node&, Node&, Node& control) { control.SetActive(true); }},
      {"a row above it appears", [](Node&, Node& row, Node&) { row.SetActive(false); },
       [](Node&, Node& row, Node&) { row.SetActive(true); }},
      {"it fades in", [](Node&, Node&, Node& control) { control.SetOpacity(0.2f); },
       [](Node&, Node&, Node& control) { control.SetOpacity(1); }},
      {"it slides in", [](Node& list, Node&, Node&) { list.SetPosition({0, 300}); },
       [](Node& list, Node&, Node&) { Tween::MoveTo(list, {0, 0}, 0.2f); }},
      // As a dialog's backdrop does, which the second click of a double click on its button meets.
      {"what covered it goes",
       [](Node& list, Node&, Node&) { list.Parent()->Add(Group().Fill().Blocking()); },
       [](Node& list, Node&, Node&) { list.Parent()->Children().back()->Destroy(); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.change);
    Handle<Node> row;
    Handle<Node> control;
    // The row stands above the control, so showing it pushes the control down: alone the control
    // is centred at height 0, below the row at -150.
    Node& list = game.Scene().Add(
        Column(Group().Size(300).As(row),
               View("Control").Size(300).OnTap([&] { taps.emplace_back(each.change); }).As(control))
            .Gap(0));
    each.before(list, *row, *control);
    Look();
    each.apply(list, *row, *control);
    game.Frame();
    const Vec2 point = CentreOf(*control);
    for (int press = 0; press < 3; ++press) {
      game.TapAt(point);
      game.Run(0.1f - 1.0f / 60);
    }
    EXPECT_TRUE(taps.empty());
    game.Run(InputRouter::kSettleSeconds);
    // The centre is read again because the sliding control has moved since the first presses.
    game.TapAt(CentreOf(*control));
    EXPECT_THAT(taps, ElementsAre(each.change));
    taps.clear();
    list.Destroy();
  }
}

// The presses of an impatient player are refused only while what they meet is new.
TEST_F(Pointers, ABurstOfPressesReachesWhatCameAsSoonAsItHasBeenSeenNorOneBegunBeforeIt) {
  Handle<Node> watch;
  Handle<Node> later;
  Node& proceed = game.Scene().Add(Counter("Continue"));
  game.Scene().Add(Counter("Watch").Hidden().As(watch));
  game.Scene().Add(Counter("Later").Hidden().As(later));
  proceed.Get<Button>()->Clicked.connect([&] {
    proceed.SetActive(false);
    watch->SetActive(true);
  });
  Look();
  int presses = 0;
  // The count includes the press that hits. Press 1 takes Continue, press 2 comes about 0.15
  // seconds later and is refused, and Watch takes press 3 or 4, about 0.3 or 0.45 seconds after
  // the first. The limit of 10 ends the loop if Watch does not answer at all.
  for (; presses < 10 && taps.size() < 2; ++presses) {
    game.TapAt({0, 0});
    game.Run(0.15f - 1.0f / 60);
  }
  EXPECT_THAT(taps, ElementsAre("Continue", "Watch"));
  EXPECT_LE(presses, 4);
  EXPECT_GE(presses, 3);

  game.Send(Phase::Down, {0, 0});
  game.Frame();
  // Later takes the place of Watch between the press and its release, so neither button has both
  // halves of a tap. The tap right after it is refused too, because Later is still new.
  watch->SetActive(false);
  later->SetActive(true);
  game.Send(Phase::Up, {0, 0});
  game.Frame();
  game.TapAt({0, 0});
  EXPECT_THAT(taps, ElementsAre("Continue", "Watch"));
  game.Run(InputRouter::kSettleSeconds);
  game.TapAt({0, 0});
  EXPECT_THAT(taps, ElementsAre("Continue", "Watch", "Later"));
}

TEST_F(Pointers, NeitherTheSceneOnItsWayNorTheOneThatArrivesTakesAPressYet) {
  Engine& engine = game.GetEngine();
  engine.AddScene("Old", [this](Node& scene) { scene.Add(Counter("Old")); });
  engine.AddScene("New", [this](Node& scene) { scene.Add(Counter("New")); });
  engine.LoadScene("Old");
  Look();
  engine.LoadSceneInBackground("New");
  game.TapAt({0, 0});
  game.TapAt({0, 0});
  game.TapAt({0, 0});
  EXPECT_EQ(engine.SceneName(), "New");
  EXPECT_TRUE(taps.empty());
  game.Run(InputRouter::kSettleSeconds);
  game.TapAt({0, 0});
  EXPECT_THAT(taps, ElementsAre("New"));
}

// The table's surface lies under the piles and the buttons, and takes the presses beside them.
TEST_F(Pointers, WhatCoversAPartOfATargetLeavesItTheRest) {
  game.Scene().Add(View("Surface").Fill().OnTap([this] { taps.emplace_back("Surface"); }));
  game.Scene().Add(Counter("Badge"));
  Look();
  game.TapAt({0, 0});
  game.TapAt({600, 0});
  EXPECT_THAT(taps, ElementsAre("Badge", "Surface"));
}

// A window sleeps while nothing moves: the press that wakes it meets what it showed.
TEST_F(Pointers, WhatHasStoodStillTakesAPressAtOnceEvenWhileItPulses) {
  Node& play = game.Scene().Add(Counter("Play"));
  Look();
  game.TapAt({0, 0});
  // Scaling to 1.06 moves the edges from 150 to 159. If that made the button count as new, a
  // button that pulses would go on refusing presses.
  play.SetScale(1.06f);
  game.Frame();
  game.TapAt({0, 0});
  EXPECT_THAT(taps, ElementsAre("Play", "Play"));
}

TEST_F(Pointers, FingersAreFollowedApartAndAPauseLetsGoOfThem) {
  game.Scene().Add(Row(Counter("Left"), Counter("Right")));
  Look();
  game.Send(Phase::Down, {-100, 0}, 1);
  game.Send(Phase::Down, {100, 0}, 2);
  game.Send(Phase::Up, {100, 0}, 2);
  game.Frame();
  // Finger 2 has finished its tap while finger 1 is still down. The pause drops finger 1, so its
  // release over Left is no tap.
  game.GetEngine().SetPaused(true);
  game.Send(Phase::Up, {-100, 0}, 1);
  game.Frame();
  EXPECT_THAT(taps, ElementsAre("Right"));
}

TEST_F(Pointers, DraggingAListScrollsItWithInertiaAndTapsNothing) {
  const ScrollView& list = AddList();
  game.Drag({100, 0}, {-100, 0});
  const float released = list.NormalizedPosition();
  // The drag moves the list by 200 of the 1200 units it can scroll, about 0.167.
  EXPECT_NEAR(released, 200.0f / 1200, 0.01f);
  game.Run(3);
  EXPECT_GT(list.NormalizedPosition(), released + 0.1f);
  EXPECT_EQ(list.Velocity(), 0);

  // These 1150 units to the right are more than the list has scrolled, so it is pulled past its
  // start, below 0, and must come back to exactly 0 by itself. The drag is followed although it
  // ends outside the list.
  game.Drag({-250, 0}, {900, 0});
  EXPECT_LT(list.NormalizedPosition(), 0);
  game.Run(2);
  EXPECT_EQ(list.NormalizedPosition(), 0);
  EXPECT_TRUE(taps.empty());
}

// A still window sleeps until something is due, so what goes on moving after the input that began
// it asks for its frames: a list's glide and a focused field's caret.
TEST_F(Pointers, AGlideAndABlinkingCaretAskForTheFramesThatShowThem) {
  Engine& engine = game.GetEngine();
  const ScrollView& list = AddList();
  game.Drag({100, 0}, {-100, 0});
  game.Frame();
  EXPECT_EQ(engine.SecondsUntilDue(), 0.0);
  game.Run(3);
  EXPECT_EQ(list.Velocity(), 0);
  EXPECT_EQ(engine.SecondsUntilDue(), std::nullopt);

  game.Scene().Add(Group().Size(400, 90).At(0, 400).With<InputField>(InputField::Settings{"Word"}));
  game.Tap("Word");
  std::size_t shown = game.Drawing().size();
  for (int blink = 0; blink < 4; ++blink) {
    const std::optional<double> due = engine.SecondsUntilDue();
    ASSERT_THAT(due, testing::Optional(testing::AllOf(testing::Gt(0.0), testing::Le(0.56))));
    game.Rest(static_cast<float>(*due));
    // The exchange hands back the size from before this blink and keeps the new one for the next
    // round. The caret comes or goes with each blink, so the two sizes must differ.
    EXPECT_NE(game.Drawing().size(), std::exchange(shown, game.Drawing().size()));
  }
}

TEST_F(Pointers, WhatAListClipsCannotBeTappedUntilTheWheelBringsItIn) {
  AddList();
  game.TapAt({450, 0});
  EXPECT_FALSE(game.Sees("C"));
  game.ScrollTo("F");
  game.Tap("F");
  EXPECT_THAT(taps, ElementsAre("F"));
}

class Listener final : public Component {
 public:
  int presses = 0;

 private:
  // The comparison comes first, so other keys are neither counted nor used. After an Escape the
  // raised count is above zero and becomes true, which marks the press as used.
  bool OnKey(Key key) override { return key == Key::Escape && ++presses; }
};

TEST(Keys, APressIsUsedOnceByTheTopmostListener) {
  Headless game;
  const auto& screen = game.Scene().AddComponent<Listener>();
  const auto& dialog = game.Scene().AddChild("Dialog").AddComponent<Listener>();
  game.Press(Key::Escape);
  dialog.GetNode().SetActive(false);
  game.Press(Key::Escape);
  EXPECT_EQ(dialog.presses, 1);
  EXPECT_EQ(screen.presses, 1);
}

TEST(Keys, AFieldEditsByCharactersWithinItsLimitAndOnlyWhileFocused) {
  Headless game;
  Handle<InputField> field;
  game.Scene().Add(
      Group().Size(400, 90).With<InputField>(InputField::Settings{"Word", 6, true}).As(field));
  game.Type("early");
  game.Tap("Word");
  EXPECT_TRUE(game.GetHost().textInput);
  game.Type("żółw");
  // Left puts the caret between ł and w, and Backspace then removes ł whole, though it takes two
  // bytes. That leaves żów with the caret after ó.
  game.Press(Key::Left);
  game.Press(Key::Backspace);
  // The line break is dropped, and with 3 of the 6 places taken only 123 still fits. The long tail
  // of the paste must be cut away.
  game.GetHost().clipboard = "\n123" + std::string(1'000'000, 'x');
  game.Press(Key::Paste);
  EXPECT_EQ(field->GetText(), "żó123w");
  EXPECT_EQ(field->ShownText(), "••••••");

  game.TapAt({800, 400});
  game.Press(Key::Backspace);
  EXPECT_EQ(field->GetText(), "żó123w");
  EXPECT_FALSE(game.GetHost().textInput);
}

TEST(Keys, AFieldSelectsCutsCopiesAndPastesAsOnADesktop) {
  Headless game;
  Handle<InputField> field;
  game.Scene().Add(Group().Size(600, 90).With<InputField>(InputField::Settings{"Word"}).As(field));
  // The text and clipboard are those expected after the keys and then the typing. In the second
  // case Right drops the selection and leaves the caret at the end, SelectLeft twice marks de, and
  // Cut leaves lakesi in the field and de in the clipboard.
  struct Case {
    std::vector<Key> keys;
    std::string typed;
    std::string text;
    std::string clipboard;
  };
  // Each begins with the tap that focuses the field, which selects the whole of it.
  const Case cases[] = {
      {{}, "wren", "wren", "old"},
      {{Key::Right, Key::SelectLeft, Key::SelectLeft, Key::Cut}, "", "lakesi", "de"},
      {{Key::Home, Key::SelectRight, Key::SelectRight, Key::Copy, Key::End, Key::Paste},
       "",
       "lakesidela",
       "la"},
      {{Key::End, Key::SelectHome, Key::Backspace}, "x", "x", "old"},
      {{Key::Left, Key::SelectEnd, Key::Delete}, "", "", "old"},
      {{Key::Right, Key::SelectAll, Key::Copy, Key::Left}, "x", "xlakeside", "lakeside"},
      {{Key::SelectAll, Key::Paste}, "", "old", "old"},
  };
  for (const auto& [keys, typed, text, clipboard] : cases) {
    field->SetText("lakeside");
    game.GetHost().clipboard = "old";
    // This tap beside the field takes its focus away, so that the next one focuses it anew and
    // selects the whole text.
    game.TapAt({800, 400});
    game.Tap("Word");
    for (const Key key : keys) game.Press(key);
    if (!typed.empty()) game.Type(typed);
    EXPECT_EQ(field->GetText(), text) << testing::PrintToString(keys);
    EXPECT_EQ(game.GetHost().clipboard, clipboard) << testing::PrintToString(keys);
  }

  // A second tap places the caret, and a password is neither copied nor cut.
  field->SetText("lakeside");
  game.TapAt(CentreOf(field->GetNode()));
  game.Type("x");
  EXPECT_EQ(field->GetText().size(), 9U);
  EXPECT_NE(field->GetText().front(), 'x');
  Handle<InputField> secret;
  game.Scene().Add(
      Group()
          .Size(600, 90)
          .At(0, 200)
          .With<InputField>(InputField::Settings{.placeholder = "Secret", .masked = true})
          .As(secret));
  secret->SetText("lakeside");
  game.Tap("Secret");
  game.Press(Key::SelectAll);
  game.Press(Key::Copy);
  game.Press(Key::Cut);
  // The clipboard still holds old from the last case above, so it would show if Copy or Cut had
  // written to it.
  EXPECT_EQ(secret->GetText(), "lakeside");
  EXPECT_EQ(game.GetHost().clipboard, "old");
}

}  // namespace
}  // namespace tarnwick

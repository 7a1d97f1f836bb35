/*
 * Builds the pages of the instructions as trees of views, from literal English text, pictures and
 * a few drawn hands of cards. InstructionPage picks the page for a type and makes it afresh on
 * each call, so a caller may throw the old one away. A page is a column of sections, each a title
 * over prose, and Illustrated sets a picture beside that text. The rules are told in plain words
 * that follow the game's code only in the variants' names and pictures and in two chip amounts, so
 * a changed rule needs its sentence changed as well.
 */
#include "frontend/menu/instruction_pages.h"

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "economy/currency/currency_manager.h"
#include "economy/themes/theme_elements.h"
#include "widgets/elements.h"
#include "widgets/game_names.h"

namespace tarnwick {
namespace {

constexpr float kPictureWidth = 250;
constexpr float kPictureGap = 32;
const TextStyle kProse = Type::kBody.Sized(31).Wrapped().Aligned(Align::Start);

// Takes the sections by value and moves them on, so a page can be written as a plain list of
// temporaries of any length. The fixed width keeps the pages equally wide whatever they hold.
template <class... Sections>
View Page(Sections... sections) {
  return Column(std::move(sections)...).Gap(44).Width(kInstructionPageWidth);
}

// The prose wraps at the given width, by default that of the whole page. Text that stands beside
// something must pass less, or its row would be wider than the page.
View Section(std::string title, std::string text, float width = kInstructionPageWidth) {
  return Column(Text(std::move(title), Type::kTitle.Sized(44).Colored(Palette::kGold)),
                Text(std::move(text), kProse).Width(width))
      .Gap(6)
      .Aligned(Align::Start);
}

// The group gives each picture a slot of 250 by 180 whatever its own width, so that the texts of a
// page share one left edge. The text gets what remains of the page: 1160 - 250 - 32 = 878.
View Illustrated(View picture, std::string title, std::string text) {
  return Row(Group(std::move(picture)).Size(kPictureWidth, 180),
             Section(std::move(title), std::move(text),
                     kInstructionPageWidth - kPictureWidth - kPictureGap))
      .Gap(kPictureGap)
      .Aligned(Align::Start);
}

// For a picture known by name, which is sized to fill the slot. The overload above is called
// directly for a view that has no such name, as the themed card back.
View Illustrated(std::string_view picture, std::string title, std::string text) {
  return Illustrated(Picture(picture).Size(kPictureWidth, 180), std::move(title), std::move(text));
}

// The sum is only a caption. Nothing here adds up the cards, so the caption and the minus signs
// must be kept in step by hand. Three examples of 350 side by side take 1050 of the page's 1160.
View Example(std::initializer_list<std::string_view> cards, std::string sum) {
  return Column(ExampleHand(cards, 170), Text(std::move(sum), Type::kStrong.Sized(30)))
      .Gap(10)
      .Width(350);
}

// The three hands show the best suit growing from one card to three: 9, then 10 + 7 = 17, then 10
// + 10 + 11 = 31. In the first, the 4 and the 2 are marked as not counting because each is alone
// in its suit and worth less than the 9.
View Overview() {
  return Page(
      Section("Get close to 31",
              "You hold three cards, and your hand is worth the total of its best suit. An ace "
              "counts 11, a king, queen or jack 10, and every other card its number."),
      Row(Example({"9S", "-4D", "-2C"}, "One spade: 9"),
          Example({"KD", "7D", "-AC"}, "Two diamonds: 17"),
          Example({"QH", "KH", "AH"}, "Three hearts: 31")),
      Illustrated(ThemedCardBack(180), "Your turn",
                  "Take the top card of the deck or of the discard pile, then discard one card. "
                  "Tap a card or drag it to move it. If the deck runs out, the round is a draw."),
      Illustrated("Table/Knock", "Knocking",
                  "When you think that somebody holds less than you, knock instead of taking a "
                  "card. Everybody else has one last turn, played as usual, and nobody can knock "
                  "again. Then the hands are shown, and whoever has the lowest loses a token. But "
                  "if you knocked and nobody is below you, you alone lose two."),
      Illustrated("Table/Crown", "Mornel",
                  "A hand of 31 before anybody has knocked is a Mornel. It ends the round at once, "
                  "and everybody with less loses a token. After a knock, 31 is simply the best "
                  "hand."),
      Illustrated("Table/Token", "Tokens",
                  "You start with four. With none left you still play on, but one more loss puts "
                  "you out. The game ends when only one player is left, or when you are out, and "
                  "then the first player still in, in seat order, wins. Your rivals start with "
                  "two tokens on Easy, three on Medium, and four on Hard and Expert."),
      Illustrated("Cards/Joker", "Jokers",
                  "If you own a joker and hold none, you may add it to your hand instead of "
                  "taking a card, and then discard one. It joins any suit: as an ace if that suit "
                  "has none, and otherwise as a ten."));
}

// Name and picture come from the variant's presentation, so a renamed variant changes here without
// an edit.
View Variant(GameVariant variant, std::string text) {
  const Presentation shown = PresentationOf(variant);
  return Illustrated(shown.picture, shown.name, std::move(text));
}

// The texts lean on the overview page and tell mainly what differs from it, so a rule changed
// there may touch these too. The entries are listed by hand, and a new variant does not appear
// until it is added.
View Variants() {
  return Page(
      Variant(GameVariant::Regular,
              "The game as the overview tells it. Keep your tokens, and be the last one at the "
              "table."),
      Variant(GameVariant::CutThroat,
              "Three cards of one rank count 30.5, unless the hand is worth 31, and jokers may "
              "stand in for them. There is no playing on without tokens: lose your last one and "
              "you are out."),
      Variant(GameVariant::NoElimination,
              "Five hands are played for points, and the most points win. After a knock the best "
              "hand scores 3, or 4 for the knocker. The other hands score 2, but the lowest scores "
              "only 1 if there is a hand between it and the best. A knocker without the best hand "
              "scores a point less. A Mornel scores 6."),
      Variant(GameVariant::Banking,
              "At each deal every player who still has a token puts one into the pot, and three "
              "cards, the widow, are dealt face down on the table. Instead of drawing you may take "
              "any of them and put as many back. After a knock nobody loses a token: the best hand "
              "takes the pot, and equal best hands share it in whole tokens. A Mornel takes the "
              "pot and one more token from everybody still in. Tokens left in the pot are lost at "
              "the next deal. Whoever ends a round without tokens is out. From the fifth hand on, "
              "the game ends as soon as one player has more tokens than anybody else, and "
              "whenever it ends, the first player still in with the most tokens wins."),
      Variant(GameVariant::Switch,
              "Two spare hands lie on the table, and the dealer may begin by taking the left one "
              "for their own. On your turn, trade one card with a table hand or swap all three. "
              "Once a turn you may refresh a table hand from the deck: face up, which ends your "
              "turn, or face down, which lets you go on. Tokens are lost as in Regular."));
}

// The two chip amounts are asked for at level 0 whenever the page is built, so they follow the
// stakes. The 30 seconds and the 22 hours are plain text and follow nothing.
View Online() {
  return Page(
      Illustrated("Modes/Online", "Playing for chips",
                  fmt::format("Choose a stake and a variant, and you are matched with one other "
                              "player. The stake is paid when the match begins: at the smallest "
                              "table you put in {} chips and can win {}. If nobody turns up, the "
                              "computer can take the other seat.",
                              CurrencyManager::ChipsBetForLevel(0),
                              CurrencyManager::ChipsWinningsForLevel(0))),
      Illustrated("Modes/Friendly", "Playing a friend",
                  "Create a match and tell your friend its name, or join the match that your "
                  "friend has made. A friendly match costs no chips."),
      Illustrated("Prompts/Forfeit", "At the table",
                  "You have 30 seconds for a move, after which one is made for you. Each player "
                  "may use one joker in a match. Forfeiting loses the match and the stake. Every "
                  "variant but Switch can be played online, and you may join a match of a variant "
                  "that you have not unlocked."),
      Illustrated("Modes/DailyBonus", "More chips",
                  "The slot machine has a free spin for you every 22 hours, and the store has more "
                  "chips when you run short."));
}

View Credits() {
  return Page(
      Section("Thank you for playing",
              "Tarnwick's code, pictures and sounds were made for this game. It stands on the work "
              "of many people who share theirs freely."),
      Section("Libraries",
              "The game uses SDL with SDL_image, SDL_mixer and SDL_ttf, ALSA, Boost, CLI11, fmt, "
              "GLM, JSON for Modern C++, LibLZF, libsecret, libsigc++, libsodium, OpenSSL, RE2, "
              "spdlog, SQLite and utf8proc. The server uses Boost, CLI11, fmt, JSON for Modern "
              "C++, libcurl, libpq, libsodium, OpenSSL, SOCI, spdlog, SQLite and utf8proc. The "
              "pictures are rendered with librsvg and Pillow."),
      Section("Fonts",
              "Roboto Slab, Lato, Droid Sans Fallback, DejaVu and Material Design Icons."));
}

}  // namespace

// Overview has no case of its own and is reached through the default, like any value without a
// case. A new type therefore compiles and shows the overview until it is given a page.
View InstructionPage(InstructionsType type) {
  switch (type) {
    case InstructionsType::GameVariations:
      return Variants();
    case InstructionsType::Credits:
      return Credits();
    case InstructionsType::Online:
      return Online();
    default:
      return Overview();
  }
}

// Offsets and size are shares of cardHeight, so the fan keeps its shape at any height. Only the
// angle between cards is fixed.
View ExampleHand(std::initializer_list<std::string_view> cards, float cardHeight) {
  constexpr Color kDimmed = Color::Hex(0x8FA0A8);
  constexpr float kDegreesApart = 9;
  std::vector<View> fan;
  // Counts from the middle of the hand, which keeps the fan symmetrical: three cards get -1, 0 and
  // 1, four get -1.5, -0.5, 0.5 and 1.5. An empty list leaves an empty group of the usual size.
  float place = (1 - static_cast<float>(cards.size())) / 2;
  for (const std::string_view card : cards) {
    // The minus is a mark and no part of the picture's name: -4C is dimmed and drawn from
    // Cards/4C.
    const bool counts = !card.starts_with('-');
    // With three cards at a height of 170, the outer ones sit 71.4 to either side and 4.25 below
    // the middle line, turned 9 degrees in opposite directions, and the centre card stands upright
    // 4.25 above it.
    fan.push_back(Picture(fmt::format("Cards/{}", card.substr(counts ? 0 : 1)))
                      .Height(cardHeight)
                      .Tint(counts ? kWhite : kDimmed)
                      .At(place * cardHeight * 0.42f, (0.5f - std::abs(place)) * cardHeight * 0.05f)
                      .Rotation(-place * kDegreesApart));
    place += 1;
  }
  // The size does not depend on the number of cards. At 170 it is 289 by 197, which fits the 350
  // of an example, but in a hand of five the outer cards would be centred about 143 from the
  // middle, almost on the edge.
  return Group(std::move(fan)).Size(cardHeight * 1.7f, cardHeight * 1.16f);
}

}  // namespace tarnwick

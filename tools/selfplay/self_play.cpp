/*
 * Plays whole games without a screen and hands each state to an observer, which is where the three
 * reports differ. PlayGames owns the loop: it sets up a seeded runtime, asks for moves and deals
 * new hands. Benchmark counts the moves and then plays again to time the saving, Trace prints what
 * it is shown, and Signature folds the moves into a hash.
 */
#include "self_play.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "cardgame/ai/random_player.h"
#include "cardgame/rules/board_json.h"
#include "cardgame/rules/game_board.h"
#include "platform/core/runtime.h"

namespace tarnwick {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kGamesTimedForSaving = 20;

// The 64-bit FNV-1a hash: quick, and the same on every machine.
constexpr std::uint64_t kDigestStart = 14695981039346656037U;
constexpr std::uint64_t kDigestPrime = 1099511628211U;

// Swallows the log, so that writing it neither costs measured time nor mixes with the report.
class NoLog final : public LogSink {
 public:
  void Write(LogLevel /*level*/, std::string_view /*text*/) override {}
};

// Calls `observe` with the board after every change, and with the move if the change was one.
void PlayGames(const SelfPlayOptions& options, auto observe) {
  // Made afresh with the seed on each call, so a second call with the same options starts from the
  // same point.
  const Runtime runtime({.seed = options.seed, .log = std::make_shared<NoLog>()});
  for (int game = 0; game < options.games; ++game) {
    GameBoard board(GameConfiguration(GameType::Single, options.variant, options.difficulty));
    // The deal is shown with a null move, as is each new hand below. Observers have to allow for
    // that.
    observe(board, nullptr);
    while (board.Stage() != GameStage::GameOver) {
      const MovePtr move = SimulatedMove(board);
      if (move) {
        board.ApplyMove(move);
      } else {
        board.StartNewHand();
      }
      // The pointer is good for the length of the call; an observer that needs the move later must
      // copy it.
      observe(board, move.get());
    }
  }
}

double SecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

// Takes the options by value, since it overwrites the number of games.
double MedianSaveSeconds(SelfPlayOptions options) {
  options.games = kGamesTimedForSaving;
  std::vector<double> times;
  PlayGames(options, [&](const GameBoard& board, const Move* /*move*/) {
    // Boards in other stages are left out, so that the times compare like with like.
    if (board.Stage() != GameStage::Pick) return;
    const auto start = Stopwatch::now();
    BoardToJson(board);
    times.push_back(SecondsSince(start));
  });
  const auto median = times.begin() + std::ssize(times) / 2;
  // Puts only the middle time in its place, which is enough: of 21 times, that at index 10. There
  // must be at least one.
  std::ranges::nth_element(times, median);
  return *median;
}

}  // namespace

void Benchmark(const SelfPlayOptions& options, std::ostream& out) {
  std::int64_t moves = 0;
  const auto start = Stopwatch::now();
  PlayGames(options, [&](const GameBoard& /*board*/, const Move* move) { moves += move ? 1 : 0; });
  // Taken before MedianSaveSeconds plays its own games, so the saving does not slow this figure.
  const double movesPerSecond = moves / SecondsSince(start);
  out << fmt::format(
             R"({{"games":{},"moves":{},"movesPerSecond":{:.0f},"saveMicroseconds":{:.1f}}})",
             options.games, moves, movesPerSecond, MedianSaveSeconds(options) * 1e6)
      << '\n';
}

void Trace(const SelfPlayOptions& options, std::ostream& out) {
  PlayGames(options, [&](const GameBoard& board, const Move* move) {
    out << '{';
    if (move) out << R"("move":)" << MoveToJson(*move) << ',';
    out << R"("board":)" << BoardToJson(board);
    if (board.Stage() == GameStage::GameOver) out << R"(,"winner":)" << board.GetWinner();
    out << "}\n";
  });
}

void Signature(const SelfPlayOptions& options, std::ostream& out) {
  std::uint64_t digest = kDigestStart;
  std::int64_t moves = 0;
  PlayGames(options, [&](const GameBoard& /*board*/, const Move* move) {
    // New hands add nothing to the digest themselves; they show in the moves that follow.
    if (!move) return;
    // The line break ends each move, so that the same characters split differently between two
    // moves give another digest.
    for (const char character : MoveToJson(*move) + '\n') {
      // Plain char is signed on some machines. Without the cast, a character above 127 would be
      // widened with ones there and change the digest.
      digest = (digest ^ static_cast<unsigned char>(character)) * kDigestPrime;
    }
    ++moves;
  });
  out << fmt::format(R"({{"games":{},"moves":{},"signature":"{:016x}"}})", options.games, moves,
                     digest)
      << '\n';
}

}  // namespace tarnwick

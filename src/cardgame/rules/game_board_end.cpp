// The end of a round and of the game: the winner, statistics and experience.
#include <algorithm>

#include "cardgame/rules/game_board.h"
#include "cardgame/rules/settlement.h"

namespace tarnwick {
namespace {

// NoElimination lasts this many hands, and Banking can be won on tokens from then on.
constexpr int kFullGameHands = 5;

constexpr int kOnlineWinExperience = 120;
constexpr int kOnlineLossExperience = 40;
constexpr int kWinExperience = 90;
constexpr int kWinExperiencePerDifficulty = 30;
constexpr int kLossExperience = 40;
constexpr int kLossExperiencePerDifficulty = 10;

// Counts of 5, 5 and 2 give no sole leader, while 5, 4 and 2 do. The list must not be empty,
// because the result of max_element is dereferenced.
bool HasSoleTokenLeader(const std::vector<PlayerInfo>& players) {
  const int most = std::ranges::max_element(players, {}, &PlayerInfo::tokenCount)->tokenCount;
  return std::ranges::count(players, most, &PlayerInfo::tokenCount) == 1;
}

// The first seat still in with the most of something. Whoever forfeited is no longer in.
int Leader(const std::vector<PlayerInfo>& players, int PlayerInfo::* amount) {
  const PlayerInfo* leader = nullptr;
  for (const PlayerInfo& player : players) {
    // The strict comparison keeps the earlier seat when two are level.
    if (player.IsActive() && (!leader || player.*amount > leader->*amount)) leader = &player;
  }
  return leader ? leader->id : 0;
}

}  // namespace

void GameBoard::Apply(tarnwick::EndRoundMove& end) {
  ResetLostTokens();
  if (SettleRound(state_, end)) {
    if (end.endType == EndRoundType::Mornel) {
      Host().RecordPlayerMornel(Variant(), Configuration().Difficulty());
    }
    Host().HandOver(*this, end);
  }
  // Sent whether or not SettleRound returned true, and while the local player's cards are still on
  // the table.
  Host().MeldMade(*this, HandForPlayerId(MyPlayerId()));
  state_.currentPlayerId = kNoSeat;
  // Must come before IsGameOver, which reads the count: the fifth hand has to count as 5 for a
  // full game to end with it.
  ++state_.handCount;
  state_.gameStage = IsGameOver() ? GameStage::GameOver : GameStage::Completed;
  if (Stage() == GameStage::GameOver) RecordGameOverStatistics();
}

void GameBoard::Apply(const tarnwick::GameOverMove& /*gameOver*/) { RecordGameOverStatistics(); }

bool GameBoard::IsGameOver() const {
  const bool fullGamePlayed = HandCount() >= kFullGameHands;
  if (Variant() == GameVariant::NoElimination) return fullGamePlayed;
  // Seats of type Remote do not count here, only those of type Player.
  const bool humanIsIn = std::ranges::any_of(Players(), [](const PlayerInfo& player) {
    return player.IsActive() && player.type == PlayerType::Player;
  });
  if (!humanIsIn || state_.ActiveSeatCount() == 1) return true;
  // A tie for the most tokens keeps a Banking game going past the fifth hand until one seat leads
  // alone.
  return Variant() == GameVariant::Banking && fullGamePlayed && HasSoleTokenLeader(Players());
}

int GameBoard::GetWinner() const {
  if (Variant() == GameVariant::NoElimination) return Leader(Players(), &PlayerInfo::gameScore);
  if (Variant() == GameVariant::Banking) return Leader(Players(), &PlayerInfo::tokenCount);
  // In the other variants the winner is the seat left in. While several are still in, this gives
  // the first of them, so the answer means something only once the game is over.
  const auto first = std::ranges::find_if(Players(), &PlayerInfo::IsActive);
  return first == Players().end() ? kNoSeat : first->id;
}

void GameBoard::ForfeitForPlayer(int seat, bool allowExperience) {
  if (Stage() == GameStage::GameOver) return;
  // Takes the seat out before the statistics are recorded, since they ask GetWinner who won. An
  // unknown seat throws here, before anything has changed.
  state_.players.at(seat).tokenCount = kOutOfGame;
  state_.currentPlayerId = kNoSeat;
  state_.isForfeit = true;
  state_.canRecordExperience = allowExperience;
  RecordGameOverStatistics();
  state_.gameStage = GameStage::GameOver;
  // A forfeit does not pass through ApplyMove, so it has to drop the cached moves and save by
  // itself.
  state_.possibleMoves.reset();
  Save();
}

void GameBoard::RecordGameOverStatistics() {
  if (Configuration().Type() == GameType::Online) {
    Host().UpdateOnlineGameStatistics(Variant(), LocalPlayerWon());
  } else {
    Host().UpdateGameStatistics(Variant(), Configuration().Difficulty(), LocalPlayerWon());
  }
  Host().GameCompleted(*this);
}

int GameBoard::RecordExperience() {
  // Worked out before the host records it, because the amount depends on the player's level at
  // this point.
  const int amount = ExperienceEarned();
  Host().RecordExperience(amount);
  return amount;
}

int GameBoard::ExperienceEarned() const {
  // A first game lifts the player to the second level.
  const bool isBeginner = Host().GetCurrentLevel() == 1;
  if (Configuration().IsOnlineOrFriendly()) {
    if (LocalPlayerWon()) return kOnlineWinExperience;
    if (state_.canRecordExperience) return kOnlineLossExperience;
    return isBeginner ? Host().ExperienceForLevel(2) : 0;
  }
  // Tested ahead of the beginner's rule, so a forfeited offline game earns nothing even at level
  // 1.
  if (IsForfeit()) return 0;
  if (isBeginner || Configuration().Type() == GameType::Tutorial) {
    return Host().ExperienceForLevel(2);
  }
  // The enum's number scales the reward: at a difficulty with value 2 a win earns 90 + 30 * 2 =
  // 150 and a loss 40 + 10 * 2 = 60.
  const int difficulty = static_cast<int>(Configuration().Difficulty());
  return LocalPlayerWon() ? kWinExperience + kWinExperiencePerDifficulty * difficulty
                          : kLossExperience + kLossExperiencePerDifficulty * difficulty;
}

}  // namespace tarnwick

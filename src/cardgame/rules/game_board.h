// One game and its rules. Everything that happens at the table goes through ApplyMove.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cardgame/rules/board_host.h"
#include "cardgame/rules/board_state.h"
#include "cardgame/rules/moves.h"
#include "platform/core/clock.h"
#include "platform/core/topic.h"

namespace tarnwick {

// A board whose host keeps it as the saved game must be owned by a std::shared_ptr.
class GameBoard : public std::enable_shared_from_this<GameBoard> {
 public:
  // The host posts these. The hand is the local player's; a hand is over when that player won it.
  static constexpr Topic<GameBoard> kGameStartedNotification{"TarnwickBoard.GameStarted"};
  static constexpr Topic<EndRoundMove, GameBoard> kHandOverNotification{"TarnwickBoard.HandOver"};
  static constexpr Topic<CardCollection> kMeldMadeNotification{"TarnwickBoard.MeldMade"};
  static constexpr Topic<GameBoard> kGameCompletedNotification{"TarnwickBoard.GameCompleted"};

  // Without a host of its own, a board turns to BoardHost::Current() whenever it needs one.
  explicit GameBoard(const GameConfiguration& configuration, BoardHost* host = nullptr);
  // Takes up a game in progress. The state is trusted: see RequirePlayable.
  explicit GameBoard(BoardState state, BoardHost* host = nullptr);
  GameBoard(const GameBoard&) = delete;
  GameBoard& operator=(const GameBoard&) = delete;

  // The table.
  const BoardState& State() const { return state_; }
  const GameConfiguration& Configuration() const { return state_.configuration; }
  GameConfiguration& Configuration() { return state_.configuration; }
  GameVariant Variant() const { return state_.Variant(); }
  GameStage Stage() const { return state_.gameStage; }
  const CardCollection& Deck() const { return state_.deck; }
  const CardCollection& DiscardPile() const { return state_.discardPile; }
  const CardCollection& Widow() const { return state_.widow; }
  const CardCollection& LeftHand() const { return state_.leftHand; }
  const CardCollection& RightHand() const { return state_.rightHand; }
  bool HasKnock() const { return state_.hasKnock; }
  int KnockPlayer() const { return state_.knockPlayer; }
  bool HasRefreshed() const { return state_.hasRefreshed; }
  int RoundCount() const { return state_.roundCount; }
  int HandCount() const { return state_.handCount; }
  int TokenPot() const { return state_.tokenPot; }
  bool IsForfeit() const { return state_.isForfeit; }
  bool PowerupEnabled() const { return state_.powerupEnabled; }

  // The seats. A seat that does not exist is a std::out_of_range.
  const std::vector<PlayerInfo>& Players() const { return state_.players; }
  const PlayerInfo& Player(int seat) const { return state_.players.at(seat); }
  int CurrentPlayerId() const { return state_.currentPlayerId; }
  const PlayerInfo& CurrentPlayer() const { return Player(CurrentPlayerId()); }
  PlayerType CurrentPlayerType() const;
  int MyPlayerId() const { return Configuration().PlayerId(); }
  bool IsMyTurn() const;
  float ScoreForPlayerId(int seat) const { return Player(seat).score; }
  const CardCollection& HandForPlayerId(int seat) const { return Player(seat).hand; }
  int TokenCountForPlayerId(int seat) const { return Player(seat).tokenCount; }
  int LostTokenCountForPlayer(int seat) const { return Player(seat).lostTokenCount; }
  bool HasMornel(int seat) const;
  bool CanAddJoker(int seat) const;
  void SetName(std::string name, int seat);
  // Every Remote seat becomes a Phone seat.
  void ReplaceRemotePlayers();
  void SetUsedOnlineJoker(bool used) { state_.usedOnlineJoker = used; }

  // The legal moves of the stage; none in SelectHand and Completed, and never a joker. The list
  // lasts until the board changes.
  const std::vector<MovePtr>& PossibleMoves() const;
  // The first legal move that fits, or null. Cards are matched by identity.
  std::shared_ptr<tarnwick::KnockMove> KnockMove() const;
  std::shared_ptr<tarnwick::EndRoundMove> EndRoundMove() const;
  std::shared_ptr<tarnwick::DealMove> DealMove() const;
  std::shared_ptr<tarnwick::GameOverMove> GameOverMove() const;
  std::shared_ptr<PickMove> PickMoveFromDeck() const;
  std::shared_ptr<PickMove> PickMoveFromDiscard() const;
  std::shared_ptr<DiscardMove> DiscardMoveWithCard(const PlayingCard& card) const;
  std::shared_ptr<CardMove> MoveForCard(const PlayingCard& card) const;

  // New moves for the current seat, legal or not.
  std::shared_ptr<PickMove> CreatePickMoveFromDeck() const;
  std::shared_ptr<PickMove> CreatePickMoveFromDiscard() const;
  std::shared_ptr<PickMove> CreatePickMoveFromWidow(CardPtr card) const;
  std::shared_ptr<PickMove> CreatePickMoveForSwitch(PickMoveSource source, CardPtr card) const;
  std::shared_ptr<DiscardMove> CreateDiscardMoveWithCard(CardPtr card,
                                                         DiscardDestination destination) const;
  std::shared_ptr<tarnwick::KnockMove> CreateKnockMove() const;
  std::shared_ptr<StandMove> CreateStandMove() const;
  std::shared_ptr<JokerMove> CreateJokerMove() const;
  std::shared_ptr<HandSelectMove> CreateHandSelectMove(HandSelectSource source) const;
  std::shared_ptr<SwapMove> CreateSwapMove(HandSelectSource source) const;
  std::shared_ptr<RefreshMove> CreateRefreshMove(HandSelectSource source, bool faceUp) const;
  std::shared_ptr<tarnwick::GameOverMove> CreateGameOverMove() const;
  // For the local player's seat.
  std::shared_ptr<tarnwick::EndRoundMove> CreateEndRoundMove() const;
  std::shared_ptr<tarnwick::DealMove> CreateDealMove() const;
  // Gives seat 0 of four a hand that a joker makes 31.
  std::shared_ptr<tarnwick::DealMove> PowerupIntroDealMove() const;

  // Whether the move may be applied now. Safe on anything that a player or a peer can send.
  bool CanApplyMove(const Move& move) const;
  // Applies the move unchecked and saves. Afterwards a pick or a discard holds the board's own
  // card, a refresh the new cards and an end of round the outcome.
  void ApplyMove(MovePtr move);
  void StartNewHand();
  // Ends the picking of a widow exchange: stage Widow becomes WidowDiscard.
  void EndWidowPicks();
  float ScoreForHand(const CardCollection& hand) const;
  void UpdateScore(int seat);
  void ResetLostTokens();

  // The end of the game.
  bool IsGameOver() const;
  // kNoSeat when nobody is left.
  int GetWinner() const;
  bool LocalPlayerWon() const { return GetWinner() == MyPlayerId(); }
  // Changes nothing in a game that is already over.
  void ForfeitForPlayer(int seat, bool allowExperience);
  void RecordGameOverStatistics();
  // Records what the finished game earns, and returns it.
  int RecordExperience();
  // The game has no awards, so these do nothing.
  void AwardForHand() {}
  void AwardForMornel() {}
  void AwardForGame() {}

  // Hands a Single or Tutorial game to the host.
  void Save();
  std::optional<Moment> LastSavedDate() const { return lastSavedDate_; }
  void SetLastSavedDate(Moment moment) { lastSavedDate_ = moment; }

 private:
  BoardHost& Host() const { return host_ ? *host_ : BoardHost::Current(); }

  std::vector<MovePtr> ListMoves() const;
  void ListPicks(std::vector<MovePtr>& moves, PickMoveSource source) const;
  void ListTurnOpenings(std::vector<MovePtr>& moves) const;
  void ListSwitchOpenings(std::vector<MovePtr>& moves) const;
  void ListDiscards(std::vector<MovePtr>& moves) const;

  void Apply(const tarnwick::DealMove& deal);
  void Apply(PickMove& pick);
  void Apply(DiscardMove& discard);
  void Apply(const JokerMove& joker);
  void Apply(const tarnwick::KnockMove& knock);
  void Apply(const StandMove& stand);
  void Apply(const HandSelectMove& selection);
  void Apply(const SwapMove& swap);
  void Apply(RefreshMove& refresh);
  void Apply(tarnwick::EndRoundMove& end);
  void Apply(const tarnwick::GameOverMove& gameOver);

  void ClearTable();
  void LayOut(const tarnwick::DealMove& deal);
  void CollectAntes();
  void RecycleDiscardPile();
  void ChangePlayer();
  void EndTurn();
  // Also notes the seat that reached 31.
  bool IsRoundOver();
  int ExperienceEarned() const;

  BoardState state_;
  BoardHost* host_;
  std::optional<Moment> lastSavedDate_;
};

}  // namespace tarnwick

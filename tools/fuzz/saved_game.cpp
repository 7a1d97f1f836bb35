// The saved game, plain or packed. A board that is accepted must play on, and be accepted again.
#include <set>

#include "cardgame/ai/computer_player.h"
#include "cardgame/ai/random_player.h"
#include "cardgame/rules/board_json.h"
#include "fuzzer.h"
#include "platform/core/enums.h"
#include "platform/core/json.h"
#include "platform/core/runtime.h"
#include "script.h"
#include "services/storage/packed_text.h"

namespace tarnwick::fuzz {
namespace {

// The subject that marks a text as packed. With any other subject the text is read as plain JSON.
constexpr std::string_view kPacked = "packed";
constexpr int kMovesToPlay = 60;

// Takes the game one step on: a new hand if the last is completed, otherwise one move. The caller
// must not pass a board at GameOver.
void Advance(GameBoard& board) {
  if (board.Stage() == GameStage::Completed) return board.StartNewHand();
  // The computer player is asked only on its own turn and outside the Deal and EndRound stages. In
  // all other cases a random move is taken.
  const bool isComputers = board.CurrentPlayerType() == PlayerType::Phone &&
                           board.Stage() != GameStage::Deal && board.Stage() != GameStage::EndRound;
  const MovePtr move = isComputers ? ComputerPlayer(board).ChooseMove() : RandomMove(board);
  Require(move && board.CanApplyMove(*move), "The game has no way on");
  board.ApplyMove(move);
}

// Returns null for a text that is refused with a DataError. Other exceptions are not caught here.
std::shared_ptr<GameBoard> Load(const Step& saved) {
  try {
    return BoardFromJson(saved.subject == kPacked ? UnZip(saved.text) : saved.text);
  } catch (const DataError&) {
    return nullptr;
  }
}

}  // namespace

void Run(std::string_view input) {
  const Runtime runtime;
  const Script script = ReadScript(input);
  // Only the first step counts; the rest of the script is ignored.
  const auto board = script.empty() ? nullptr : Load(script.front());
  if (!board) return;
  for (int move = 0; move < kMovesToPlay && board->Stage() != GameStage::GameOver; ++move) {
    Advance(*board);
  }
  // The board that comes back is not used. The check is that neither reading nor unpacking throws,
  // since nothing here catches a DataError.
  if (board->Stage() != GameStage::GameOver) BoardFromJson(UnZip(Zip(BoardToJson(*board))));
}

// Each variant in each of its stages, without and with the list of legal moves.
std::vector<std::string> Seeds() {
  const Runtime runtime;
  std::vector<std::string> seeds;
  for (const GameVariant variant : Enums::Values<GameVariant>()) {
    GameBoard board(GameConfiguration(GameType::Single, variant, Difficulty::Expert));
    seeds.push_back(WriteScript({{std::string(kPacked), Zip(BoardToJson(board))}}));
    for (std::set<GameStage> seen; board.Stage() != GameStage::GameOver; Advance(board)) {
      // Only the first board of each stage is kept. The continue still runs Advance, so the game
      // goes on to its end.
      if (!seen.insert(board.Stage()).second) continue;
      seeds.push_back(WriteScript({{"plain", BoardToJson(board)}}));
      // Called for its effect on the board, whose JSON is then written a second time.
      board.PossibleMoves();
      seeds.push_back(WriteScript({{"plain", BoardToJson(board)}}));
    }
  }
  return seeds;
}

}  // namespace tarnwick::fuzz

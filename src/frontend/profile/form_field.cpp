/*
 * Provides the input field of the account forms and the checks on what is typed into it. Build
 * binds the input and its error line, so it has to run before anything else touches the field. The
 * checks read the tidied Value and pass their verdict to Require, which shows the complaint and
 * moves the focus.
 */
#include "frontend/profile/form_field.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include "platform/core/shown_name.h"
#include "platform/core/text.h"
#include "widgets/buttons.h"

namespace tarnwick {
namespace {

// A mailbox, then an IPv4 address or a domain whose ending starts with a letter.
constexpr const char* MatchEmailPattern =
    R"(^[\w+'%-]+(\.[\w+'%-]+)*@)"
    R"((([01]?\d{1,2}|2[0-4]\d|25[0-5])(\.([01]?\d{1,2}|2[0-4]\d|25[0-5])){3})"
    R"(|([\w-]+\.)+[a-zA-Z][a-zA-Z\d-]+)$)";

constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestPassword = 20;

constexpr std::size_t kNameRoom = 20;
constexpr std::size_t kEmailRoom = 100;
// More than a password may have, so that a long one is refused instead of being cut unseen.
constexpr std::size_t kPasswordRoom = 40;

const TextStyle kErrorStyle =
    Type::kNote.Sized(26).Colored(Lerp(Palette::kEmber, kWhite, 0.45f)).Aligned(Align::Start);

View FieldFor(FormField::Kind kind, std::string placeholder) {
  if (kind == FormField::Kind::Password)
    return PasswordField(std::move(placeholder), kPasswordRoom);
  // Names get 20 characters of room and e-mail addresses 100.
  return TextField(std::move(placeholder), kind == FormField::Kind::Name ? kNameRoom : kEmailRoom);
}

}  // namespace

bool IsValidEmail(std::string_view email) {
  // Compiled once, on the first call, and reused after that.
  static const RE2 kPattern(MatchEmailPattern);
  return RE2::FullMatch(email, kPattern);
}

bool IsValidPassword(std::string_view password) {
  const std::size_t length = CharacterCount(password);
  // Both limits are allowed: 6 and 20 pass, 5 and 21 do not.
  return length >= kShortestPassword && length <= kLongestPassword;
}

View FormField::Build(Kind kind, std::string placeholder, const Action& changed) {
  // Remembered because Value tidies the text according to the kind.
  kind_ = kind;
  View field = FieldFor(kind, std::move(placeholder)).As(input_);
  input_->Changed.connect(changed);
  // The error line has a fixed size even while empty, so a complaint does not push the form about.
  return Column(std::move(field), Text("", kErrorStyle).Size(704, 40).As(error_)).Gap(0);
}

std::string FormField::Value() const {
  const std::string text = input_->GetText();
  if (kind_ == Kind::Name) return WithoutBlanksAround(text);
  return kind_ == Kind::Password ? text : std::string(Trim(text));
}

void FormField::Reset(const std::string& text) const {
  input_->SetText(text);
  HideError();
}

bool FormField::Require(bool condition, std::string complaint) const {
  // A condition that holds leaves an earlier complaint standing; HideError or Reset clears it.
  if (condition) return true;
  error_->SetText(std::move(complaint));
  input_->Focus();
  return false;
}

bool FormField::CheckName(const CensorManager& censor) const {
  const NameProblem problem = ProblemWith(Value());
  // The chain stops at the first failure, so a later complaint cannot overwrite an earlier one,
  // and the censor sees only names that passed the first two checks.
  return Require(problem != NameProblem::ShowsNothing, "Please enter a name.") &&
         Require(problem != NameProblem::HidesSomething,
                 "A name cannot hold characters that hide or reorder text.") &&
         Require(censor.VerifyText(Value()), "Please choose a friendlier name.");
}

bool FormField::CheckEmail() const {
  return Require(IsValidEmail(Value()), "Please enter a valid e-mail address.");
}

bool FormField::CheckPassword() const {
  return Require(IsValidPassword(Value()), fmt::format("A password has {} to {} characters.",
                                                       kShortestPassword, kLongestPassword));
}

}  // namespace tarnwick

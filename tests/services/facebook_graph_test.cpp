/*
 * Feeds the readers of Facebook's answers with good, misshapen and plainly unreadable text. They
 * work on text alone, so nothing is sent or awaited. Whatever the input, a reader is expected to
 * return, with empty values for what it could not find.
 */
#include "services/account/facebook_graph.h"

#include <gtest/gtest.h>

#include "platform/core/runtime.h"

namespace tarnwick {
namespace {

// Unreadable answers are logged, and the log is the runtime's.
class FacebookGraph : public testing::Test {
  Runtime runtime_;
};

TEST_F(FacebookGraph, ReadsWhatAnAnswerHoldsAndLeavesEmptyWhatItLacksOrHoldsInAnotherForm) {
  const FacebookUser ann =
      DeserializeJSONProfile(R"({"id":"7","name":"Ann Lee","first_name":"Ann"})");
  EXPECT_EQ((std::vector{ann.id, ann.name, ann.firstName}),
            (std::vector<std::string>{"7", "Ann Lee", "Ann"}));
  for (const char* odd : {R"({"id":7,"name":["Ann"]})", "[1,2]", "not JSON", ""}) {
    SCOPED_TRACE(odd);
    const FacebookUser nobody = DeserializeJSONProfile(odd);
    // The joined text is empty only if each of the three parts is.
    EXPECT_EQ(nobody.id + nobody.name + nobody.firstName, "");
    // No list at all, rather than an empty one, so a caller can tell an unreadable answer from a
    // player without friends.
    EXPECT_EQ(DeserializeJSONFriends(odd), std::nullopt);
    EXPECT_TRUE(ParsePermissions(odd).empty());
    EXPECT_EQ(DeserializePictureURLString(odd), "");
  }

  // A declined permission and an entry that is no object are left out, and the granted one behind
  // them is still found.
  EXPECT_EQ(ParsePermissions(R"({"data":[{"permission":"email","status":"granted"},
      {"permission":"user_friends","status":"declined"},"stray",{"permission":"public_profile",
      "status":"granted"}]})"),
            (std::vector<std::string>{"email", "public_profile"}));
  const auto friends = DeserializeJSONFriends(R"({"friends":{"data":[{"id":"8"},3]}})");
  ASSERT_TRUE(friends);
  // Unlike a stray permission, the 3 keeps its place in the list, so two entries come back from
  // one readable friend.
  ASSERT_EQ(friends->size(), 2u);
  EXPECT_EQ((*friends)[0].id, "8");
  EXPECT_EQ(DeserializePictureURLString(R"({"data":{"url":"https://pictures.example/7"}})"),
            "https://pictures.example/7");
}

TEST_F(FacebookGraph, AnErrorIsReadFromItsTextWhenThatIsAnObject) {
  const auto error = [](std::string text) {
    return FacebookError::FromResult(ServiceError{.message = std::move(text)});
  };
  const auto expired = error(R"({"error_code":190,"error_message":"Session expired"})");
  ASSERT_TRUE(expired);
  EXPECT_EQ(expired->errorCode, 190);
  EXPECT_EQ(expired->errorMessage, "Session expired");
  // A code given as text is converted. One too large for an int becomes 0, but the error itself is
  // still reported.
  EXPECT_EQ(error(R"({"error_code":"4"})")->errorCode, 4);
  EXPECT_EQ(error(R"({"error_code":99999999999})")->errorCode, 0);
  for (const char* none : {"The network is down.", "{}", "[]"}) EXPECT_FALSE(error(none)) << none;
  // A result that holds an answer instead of a ServiceError has no error to read.
  EXPECT_FALSE(FacebookError::FromResult(std::string("{}")));
}

}  // namespace
}  // namespace tarnwick

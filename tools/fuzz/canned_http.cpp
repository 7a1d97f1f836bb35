/*
 * Implements HttpClient over the script kept in the runtime. Send queues an outcome for the
 * request, and Poll hands the queued outcomes to their handlers, so no handler runs inside Send.
 */
#include "canned_http.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/core/runtime.h"
#include "platform/net/http_client.h"

namespace tarnwick {

struct Network {};

class HttpClient::Exchange {
 public:
  Result<HttpResponse> outcome;
  Handler handler;
};

HttpClient::HttpClient(ServerAddress /*server*/, std::chrono::milliseconds timeout)
    : timeout_(timeout) {}

HttpClient::~HttpClient() = default;

void HttpClient::Send(const HttpRequest& request, Handler handler) {
  fuzz::Script& script = RuntimeState<fuzz::CannedAnswers>().script;
  const auto answer = std::ranges::find(script, request.path, &fuzz::Step::subject);
  if (answer == script.end()) {
    return Fail({NetworkErrors::kTimedOut, fmt::format("No answer in {} ms.", timeout_.count())},
                std::move(handler));
  }
  // The text "error" with its quotes, anywhere in the answer, makes it a refusal with status 400.
  const int status = answer->text.find(R"("error")") == std::string::npos ? 200 : 400;
  exchanges_.push_back(
      std::make_shared<Exchange>(HttpResponse{status, answer->text}, std::move(handler)));
  // Erased last, as the lines above still read the step. The next request for this path gets the
  // next step that has it.
  script.erase(answer);
}

void HttpClient::Fail(ServiceError error, Handler handler) {
  exchanges_.push_back(std::make_shared<Exchange>(std::move(error), std::move(handler)));
}

void HttpClient::Poll() {
  // The queue is emptied before any handler runs, so a request sent from a handler waits for the
  // next Poll and does not disturb this loop.
  for (const auto& exchange : std::exchange(exchanges_, {})) exchange->handler(exchange->outcome);
}

}  // namespace tarnwick

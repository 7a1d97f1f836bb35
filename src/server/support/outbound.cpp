/*
 * Makes blocking libcurl requests: Fetch collects a response in memory, and SendMail composes a
 * message and uploads it by SMTP. Both go through Transfer, which owns the handle, sets the common
 * options and turns a failed transfer into OutboundError. Append and Consume work on locals of the
 * caller through raw pointers, so these must live until Perform returns.
 */
#include "server/support/outbound.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <string_view>

#include <curl/curl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>

#include "server/support/crypto.h"

namespace tarnwick::server {
namespace {

constexpr long kTimeoutSeconds = 10;
constexpr std::size_t kMaxAnswerBytes = 256 * 1024;

bool IsOnThisMachine(const std::string& url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  char* found = nullptr;
  curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
  // A URL that does not parse has no host, so it counts as remote and gets the stricter rules.
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) return false;
  const std::string host = found;
  curl_free(found);
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

class Transfer {
 public:
  Transfer(const std::string& url, const char* protocols) {
    if (!handle_) throw OutboundError("libcurl could not start");
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, protocols);
    Set(CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Keeps libcurl from using signals for timeouts, which would not suit a process with several
    // threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // An empty proxy overrides the proxy environment variables, so local requests go direct.
    if (IsOnThisMachine(url)) Set(CURLOPT_PROXY, "");
  }

  // The option call is variadic and converts nothing, so numbers must be passed as long, hence
  // `1L`.
  void Set(CURLoption option, auto value) { curl_easy_setopt(handle_.get(), option, value); }

  // Returns the last status that the other side gave.
  long Perform() {
    const CURLcode result = curl_easy_perform(handle_.get());
    if (result != CURLE_OK) throw OutboundError(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
  }

 private:
  std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
};

std::size_t Append(char* bytes, std::size_t, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Returning less than `count` makes libcurl abort the transfer: 262000 bytes held and 200 more
  // would pass 262144, so Perform throws.
  if (body.size() + count > kMaxAnswerBytes) return 0;
  body.append(bytes, count);
  return count;
}

std::size_t Consume(char* bytes, std::size_t, std::size_t room, void* source) {
  auto& rest = *static_cast<std::string_view*>(source);
  const std::size_t count = rest.copy(bytes, room);
  rest.remove_prefix(count);
  // Once all is sent this is 0, which tells libcurl that the upload is complete.
  return count;
}

std::string Compose(const std::string& from, const Mail& mail) {
  // The Message-ID ends in what follows the `@` of the sender; without one, npos + 1 wraps to 0
  // and the whole sender is used.
  const std::string lines = fmt::format(
      "Date: {:%a, %d %b %Y %T} +0000\nFrom: Tarnwick <{}>\nTo: <{}>\nSubject: {}\n"
      "Message-ID: <{}@{}>\nMIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n\n{}",
      fmt::gmtime(std::time(nullptr)), from, mail.to, mail.subject, RandomHex(16),
      from.substr(from.find('@') + 1), mail.text);
  std::string message;
  for (const char c : lines) {
    if (c == '\n') message += '\r';
    message += c;
  }
  return message;
}

}  // namespace

Fetched Fetch(const std::string& url) {
  std::string body;
  Transfer transfer(url, IsOnThisMachine(url) ? "http,https" : "https");
  transfer.Set(CURLOPT_WRITEFUNCTION, Append);
  transfer.Set(CURLOPT_WRITEDATA, &body);
  // An HTTP error or a redirect is no failure here: a 404 or 301 comes back as the status, for the
  // caller to check.
  const long status = transfer.Perform();
  return {status, std::move(body)};
}

void SendMail(const MailSettings& settings, const Mail& mail) {
  const std::string message = Compose(settings.from, mail);
  std::string_view unsent = message;
  // libcurl does not copy this list, so it is declared before the transfer and outlives it.
  const std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(
      curl_slist_append(nullptr, mail.to.c_str()), curl_slist_free_all);

  Transfer transfer(settings.url, "smtp,smtps");
  if (!IsOnThisMachine(settings.url)) transfer.Set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
  if (!settings.user.empty()) {
    transfer.Set(CURLOPT_USERNAME, settings.user.c_str());
    transfer.Set(CURLOPT_PASSWORD, settings.password.c_str());
  }
  transfer.Set(CURLOPT_MAIL_FROM, settings.from.c_str());
  transfer.Set(CURLOPT_MAIL_RCPT, recipients.get());
  transfer.Set(CURLOPT_UPLOAD, 1L);
  transfer.Set(CURLOPT_READFUNCTION, Consume);
  transfer.Set(CURLOPT_READDATA, &unsent);
  transfer.Perform();
}

}  // namespace tarnwick::server

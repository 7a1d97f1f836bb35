// The server as a client of others. Each call blocks, for a bounded time.
#pragma once

#include <stdexcept>
#include <string>

#include "server/settings.h"

namespace tarnwick::server {

// The other side could not be reached or made no sense. The text holds no address or secret.
class OutboundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Fetched {
  long status;
  std::string body;
};

Fetched Fetch(const std::string& url);

struct Mail {
  std::string to;
  std::string subject;
  std::string text;
};

// Insists on TLS unless the mail server is on this machine.
void SendMail(const MailSettings& settings, const Mail& mail);

}  // namespace tarnwick::server

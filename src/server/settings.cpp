/*
 * Builds one Settings value from built-in defaults, the command line, an optional settings file
 * and the environment. ReadSettings lets the Add helpers bind options to the fields of a single
 * local object, so parsing writes straight into it and an option not given leaves its default.
 * Secrets are read only after parsing has succeeded, so help and complaints about options need
 * none of them.
 */
#include "server/settings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <CLI/CLI.hpp>

namespace tarnwick::server {
namespace {

// An unset variable and an empty one look the same to callers. The null that getenv gives for an
// unset one must not reach the string's constructor.
std::string Environment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? value : "";
}

// Never an option, because every user of a machine can read a command line.
std::string Secret(const std::string& name) {
  // The file wins over the plain variable: with TARNWICK_SMTP_PASSWORD_FILE set,
  // TARNWICK_SMTP_PASSWORD is not looked at.
  const std::string path = Environment(name + "_FILE");
  if (path.empty()) return Environment(name);
  std::ifstream file(path);
  std::string secret;
  // Only the first line counts, without its line break. A file that is missing or wholly empty
  // throws, and ReadSettings lets that exception through, since it is no ParseError.
  if (!std::getline(file, secret)) throw std::runtime_error("Cannot read " + path);
  return secret;
}

std::string DefaultDatabase() {
  std::filesystem::path data = Environment("XDG_DATA_HOME");
  // An unset or relative XDG_DATA_HOME is passed over. With HOME=/home/a the result is
  // /home/a/.local/share/tarnwick/server.db.
  if (!data.is_absolute()) data = std::filesystem::path(Environment("HOME")) / ".local/share";
  return data / "tarnwick/server.db";
}

void SetListenAddress(Settings& settings, const std::string& address) {
  // The last colon splits off the port, because an IPv6 address has colons of its own: [::1]:8080
  // gives port 8080 and, once the brackets are gone, host ::1.
  const auto colon = address.rfind(':');
  if (colon == std::string::npos ||
      !CLI::detail::lexical_cast(address.substr(colon + 1), settings.port)) {
    // A ParseError like CLI11's own, so ReadSettings turns it into an exit status. A port that
    // does not fit 16 bits, such as 70000, ends here too.
    throw CLI::ValidationError("--listen", "expected ADDRESS:PORT");
  }
  settings.host = address.substr(0, colon);
  std::erase_if(settings.host, [](char c) { return c == '[' || c == ']'; });
}

void AddGeneralOptions(CLI::App& app, Settings& settings) {
  app.set_config("--settings", "", "A file of `option = value` lines");
  // A misspelt key in the settings file stops the start instead of being ignored.
  app.allow_config_extras(CLI::config_extras_mode::error);
  app.add_option_function<std::string>(
         "--listen", [&](const std::string& address) { SetListenAddress(settings, address); },
         "ADDRESS:PORT; port 0 takes any free one")
      ->default_str(settings.host + ":" + std::to_string(settings.port));
  // The environment variable counts only when the command line does not give the option.
  app.add_option("--database", settings.database,
                 "An SQLite file, or PostgreSQL's URI or key=value settings")
      ->envname("TARNWICK_DATABASE");
  app.add_option("--remote-config", settings.remoteConfig, "A JSON file of values for the game");
  app.add_option("--public-url", settings.publicUrl, "Where players reach this server");
  app.add_flag("--behind-proxy", settings.behindProxy,
               "Take each client's address from X-Forwarded-For");
}

void AddLimitOptions(CLI::App& app, Settings& settings) {
  const auto addLimit = [&](const char* name, int& limit, const char* help) {
    app.add_option(name, limit, help)->check(CLI::NonNegativeNumber);
  };
  // The callback refers to the field itself, not to a local of this lambda, so it still works when
  // parsing runs it later. Zero is refused here, while the limits above accept it.
  const auto addTime = [&](const char* name, std::chrono::seconds& time, const char* help) {
    app.add_option_function<int>(
           name, [&time](int seconds) { time = std::chrono::seconds(seconds); }, help)
        ->check(CLI::PositiveNumber)
        ->default_str(std::to_string(time.count()));
  };
  addLimit("--connections-per-address", settings.connectionsPerAddress, "0: no limit");
  addLimit("--registrations-per-hour", settings.registrationsPerHour, "Per address; 0: no limit");
  addLimit("--publications-per-second", settings.publicationsPerSecond,
           "Per player, after 100 at once; 0: no limit");
  addLimit("--events-per-address", settings.eventsPerAddress,
           "Analytics events an hour from one address; 0: no limit");
  addLimit("--events-kept", settings.eventsKept, "Analytics events kept, oldest out; 0: no limit");
  addTime("--idle-seconds", settings.idleTimeout, "How long a request may take to arrive");
  addTime("--token-seconds", settings.tokenLifetime, "How long a login lasts");
}

void AddProviderOptions(CLI::App& app, Settings& settings) {
  // The dependency runs one way: a mail server without a sender is an error, a sender alone is
  // not.
  app.add_option("--smtp-url", settings.mail.url, "The server that takes recovery mail")
      ->needs(app.add_option("--mail-from", settings.mail.from, "The sender of recovery mail"));
  app.add_option("--smtp-user", settings.mail.user, "Goes with TARNWICK_SMTP_PASSWORD");
  app.add_option("--facebook-app-id", settings.facebook.appId,
                 "Goes with TARNWICK_FACEBOOK_APP_SECRET");
  app.add_option("--facebook-graph-url", settings.facebook.graphUrl, "The Graph API");
  auto& identity = settings.identity;
  // An issuer is accepted only together with both the audience and the key set's URL.
  app.add_option("--identity-issuer", identity.issuer, "Whose identity tokens are accepted")
      ->needs(app.add_option("--identity-audience", identity.audience, "Whom they must be for"))
      ->needs(app.add_option("--identity-keys-url", identity.keysUrl, "The issuer's key set"));
}

}  // namespace

std::variant<Settings, ExitStatus> ReadSettings(int argc, const char* const* argv) {
  Settings settings;
  // Set before the options are added, because each captures its field's value then as the default
  // that help shows.
  settings.database = DefaultDatabase();
  CLI::App app("Accounts, synchronisation and online rooms for Tarnwick.", "tarnwick-server");
  app.option_defaults()->always_capture_default();
  AddGeneralOptions(app, settings);
  AddLimitOptions(app, settings);
  AddProviderOptions(app, settings);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help arrives here as well, since CLI11 throws for it; exit prints the text and returns 0 for
    // help, nonzero for an error.
    return ExitStatus{app.exit(error)};
  }
  settings.mail.password = Secret("TARNWICK_SMTP_PASSWORD");
  settings.facebook.appSecret = Secret("TARNWICK_FACEBOOK_APP_SECRET");
  while (settings.publicUrl.ends_with('/')) settings.publicUrl.pop_back();
  return settings;
}

}  // namespace tarnwick::server

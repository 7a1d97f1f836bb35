/*
 * Fills the settings from a table once per runtime, on the first request, and hands out a
 * reference to that one copy.
 */
#include "services/build/build_settings.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/core/runtime.h"
#include "platform/core/typed_json.h"
#include "services/storage/data_table.h"

namespace tarnwick {
namespace {

BuildSettings ReadSettings(const Json& table) {
  using Members = boost::describe::describe_members<BuildSettings, boost::describe::mod_public>;
  const TypedJson::Reader reader(table);
  BuildSettings settings;
  // The name of each described member doubles as its key in the table: serverUrl is read from
  // "serverUrl". A member left out of the description stays empty.
  boost::mp11::mp_for_each<Members>(
      [&](auto member) { settings.*member.pointer = reader[member.name].Text(); });
  return settings;
}

struct LoadedSettings {
  LoadedSettings() {
    ReadTable("Data/Settings", [this](const Json& table) { settings = ReadSettings(table); });
  }

  BuildSettings settings;
};

}  // namespace

const BuildSettings& BuildSettings::Get() { return RuntimeState<LoadedSettings>().settings; }

}  // namespace tarnwick

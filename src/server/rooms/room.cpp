/*
 * Finds rooms in two ways, by version and name in a map and by search in a list of waiting rooms,
 * where a full room leaves the list at once but keeps its name until it is removed.
 */
#include "server/rooms/room.h"

#include <algorithm>

namespace tarnwick::server {

// A property that the room has but does not list never matches. A search without properties suits
// any room of the right size.
bool Room::Suits(const Search& search) const {
  const auto isListed = [this](const auto& wanted) {
    const auto property = properties.find(wanted.first);
    return property != properties.end() && property->second == wanted.second &&
           std::ranges::find(listed, wanted.first) != listed.end();
  };
  return (search.maxPlayers == 0 || search.maxPlayers == maxPlayers) &&
         std::ranges::all_of(search.properties, isListed);
}

std::shared_ptr<Room> RoomDirectory::Named(const std::string& version,
                                           const std::string& name) const {
  const auto found = byName_.find({version, name});
  return found == byName_.end() ? nullptr : found->second;
}

std::shared_ptr<Room> RoomDirectory::Matching(const std::string& version,
                                              const Search& search) const {
  const auto found = std::ranges::find_if(
      waiting_, [&](const auto& room) { return room->version == version && room->Suits(search); });
  return found == waiting_.end() ? nullptr : *found;
}

void RoomDirectory::Add(const std::shared_ptr<Room>& room) {
  // The name must be free, since an assignment here would replace the room that holds it.
  byName_[{room->version, room->name}] = room;
  if (room->visible) waiting_.push_back(room);
}

void RoomDirectory::Close(Room& room) {
  room.closed = true;
  std::erase_if(waiting_, [&](const auto& waiting) { return waiting.get() == &room; });
}

void RoomDirectory::Remove(Room& room) {
  Close(room);
  // After the first removal a new room may have taken the name, and a second removal must not take
  // that one out.
  if (Named(room.version, room.name).get() == &room) byName_.erase({room.version, room.name});
}

}  // namespace tarnwick::server

// The tour's chapters, one to a file.
#pragma once

#include <map>
#include <string>

#include "tour.h"

namespace tarnwick {

void TourRewards(const Tour& tour);
void TourMenu(const Tour& tour);
void TourOnline(const Tour& tour);
void TourOnlineOptions(const Tour& tour);
void TourStore(const Tour& tour);
void TourTable(const Tour& tour);
void TourWidgets(const Tour& tour);

// A new chapter needs a declaration above and an entry here. The keys are what --only accepts, and
// their alphabetical order is the order of the walk.
inline const std::map<std::string, void (*)(const Tour&)> kChapters{
    {"rewards", TourRewards}, {"menu", TourMenu},
    {"online", TourOnline},   {"online-options", TourOnlineOptions},
    {"store", TourStore},     {"table", TourTable},
    {"widgets", TourWidgets},
};

}  // namespace tarnwick

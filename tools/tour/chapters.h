// The tour's chapters, one to a file.
#pragma once

#include <map>
#include <string>

#include "tour.h"

namespace tarnwick {

void TourWidgets(const Tour& tour);

inline const std::map<std::string, void (*)(const Tour&)> kChapters{
    {"widgets", TourWidgets},
};

}  // namespace tarnwick

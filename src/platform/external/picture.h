// A picture that came from an outside service.
#pragma once

#include <string>

namespace tarnwick {

struct EncodedPicture {
  // The bytes of a PNG or JPEG file.
  std::string encoded;
  int width = 0;
  int height = 0;
};

}  // namespace tarnwick

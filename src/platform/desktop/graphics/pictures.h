// Sprites as pixels: read from the file that suits their size on screen and scaled to exactly that.
#pragma once

#include "platform/desktop/graphics/bitmap.h"
#include "platform/engine/draw_list.h"

namespace tarnwick {

// No bitmap when the file is missing or damaged.
Raster RasteriseSprite(Resources& resources, const SpritePaint& paint, PixelSize size,
                       float pixelsPerUnit);

}  // namespace tarnwick

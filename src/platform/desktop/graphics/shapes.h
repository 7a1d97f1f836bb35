// Boxes and meshes as pixels with smooth edges.
#pragma once

#include "platform/desktop/graphics/bitmap.h"
#include "platform/engine/draw_list.h"

namespace tarnwick {

Raster RasteriseBox(const BoxStyle& style, PixelSize size, float pixelsPerUnit);
Raster RasteriseMesh(const Mesh& mesh, PixelSize size, Vec2 pixelsPerUnit);

}  // namespace tarnwick

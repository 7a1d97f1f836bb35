// The settings of the particle effect. Times are in seconds, and a `random` flag varies its value
// by half either way unless its comment says otherwise.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/ui/view.h"

namespace tarnwick {

// Degrees about the horizontal, the vertical and the screen's axis.
using Angles = glm::vec3;

struct PartySettings {
  struct Creator {
    int maxParticles = 1;
    std::vector<Sprite> spriteImage;
    // In place of a plain picture, each particle is a copy of one of these.
    std::vector<std::function<View()>> alternateSprite;
    Vec2 pivotPoint{0.5f};
    // Where the particles are put, when not under the effect's own node.
    bool rootParticle = false;
    Handle<Node> alternateParent;
    // Staggers the start of the first particles, by about this many steps each.
    int randomStart = 0;
  };

  struct Mover {
    float speed = 0;
    bool randomSpeed = false;
    // The way travelled in a second at speed 1. At random, an axis of 0 is drawn from -1 to 1, and
    // any other also gets a random sign.
    Vec2 delta{0};
    bool randomDelta = true;
    // The steps after which each axis of the direction reverses.
    Vec2 flipDelta{0};
    // The speed lost on each step.
    float throttle = 0;
    bool randomThrottle = false;
    // A drift in units a second. At random, x may go either way.
    Vec2 gravity{0};
    bool randomGravity = false;
    float gravityMultiplier = 1.001f;
    // Circling: degrees on each step, and a size.
    Vec2 swirlVelocity{0};
    bool randomVelocity = false;
    bool randomDirection = false;
    bool lockVelocity = false;
    Vec2 swirlRadius{0};
    bool randomRadius = false;
    bool lockRadius = false;
    bool bounce = false;
  };

  struct Spawner {
    // An axis of 0 is the effect's rectangle: its parent's, unless it has a picture and a size.
    Vec2 fxArea{0};
    int border = 0;
    float grid = 0;
    // Above 0, particles may appear within this distance of the corner.
    int topLeft = 0;
    int topRight = 0;
    int bottomLeft = 0;
    int bottomRight = 0;
    bool clampTop = false;
    bool clampBottom = false;
    bool clampLeft = false;
    bool clampRight = false;
    // Above 0, a new burst from one point this often.
    float popPop = 0;
    bool randomPopPop = false;
    // Dead particles are not replaced.
    bool burst = false;
    // A particle that leaves the effect's rectangle dies, or bounces.
    bool resetOffscreen = false;
  };

  struct Shaper {
    float scaleMin = 0;
    float scaleMax = 0;
    // The size to grow to. A negative axis is the effect rectangle's.
    Vec2 sizeMod{0};
    bool randomSize = false;
    // How long the growth takes: 0 for none, -1 for at once.
    float sizeModRate = 0;
    // In a second.
    Angles rotate{0};
    bool randomRotate = false;
    Angles setRotation{0};
    bool randomRotation = false;
    bool randomFlip = true;
  };

  struct Mixer {
    Material fxMaterial = Material::Normal;
    Color colour = kWhite;
    // Draws every channel that is neither locked nor off.
    bool mixer = false;
    bool lockRed = false;
    bool lockGreen = false;
    bool lockBlue = false;
    bool noRed = false;
    bool noGreen = false;
    bool noBlue = false;
    float desaturate = 0;
    bool randomDesaturate = false;
    // From 0 to 1.
    bool randomAlpha = false;
    // A particle picks among these. While clear, the first is its own colour and the second a
    // quarter of that.
    std::vector<Color> pulsarColour{kClear, kClear};
    float pulsarDelay = 0;
  };

  // Fade in, wait, then fade out or, without a fade-out, live this long. With neither, for ever.
  struct Fader {
    float fadeIn = 0;
    float fadeDelay = 0;
    float fadeOut = 0;
    float life = 0;
    bool randomFadeIn = false;
    bool randomFadeDelay = false;
    bool randomFadeOut = false;
    bool randomLife = false;
  };

  struct Trailer {
    // Between a particle's chances to leave a copy behind; 0 for never.
    float delay = 0;
    bool randomDelay = false;
    // One chance in this many succeeds.
    int generator = 0;
    bool usePulsarColours = false;
    Fader fader;
  };

  Creator creator;
  Mover mover;
  Spawner spawner;
  Shaper shaper;
  Mixer mixer;
  Fader fader;
  Trailer trailer;
};

}  // namespace tarnwick

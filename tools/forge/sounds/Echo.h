#pragma once
#include "sounds/Sound.h"

namespace forge {

// Adds a ping-pong echo: each repeat crosses to the other side, darker and `feedback`
// times quieter. The sound is taken as a loop: a first pass fills the delay with the
// loop's own end, so the echoes of the last bar fall on the first one.
void loopEcho(Sound& sound, double delaySeconds, double feedback, double mix);

}  // namespace forge

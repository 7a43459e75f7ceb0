#pragma once
// Every screen of the game, registered under its id.
#include "window/ScreenRegistry.h"

ScreenRegistry gameScreens();

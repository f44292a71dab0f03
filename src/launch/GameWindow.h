#pragma once

#include "engine/app/Window.h"

// Connects the current run to the desktop: a window, the speakers and the browser. Throws std::runtime_error, with a
// message for the player, when there is no display.
std::unique_ptr<engine::Window> OpenGameWindow();

#pragma once

// Tells the scene factory of every screen, and the engine of every script that a mould may name.
void RegisterScreens();

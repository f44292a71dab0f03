#pragma once

// Puts up the objects that last for the whole run: the canvases, the frame driver, the audio and the application
// root, which takes over in the first frame.
void CreateStartObjects();

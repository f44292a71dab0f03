#pragma once

#include <string_view>

// Makes sure that the content folder holds what the first screens show: the texts for that system language, the
// splash and title screens' moulds with all the pictures and moulds they use, and the typefaces. A copy of the game
// without its content would otherwise open a window that stays black. Throws std::runtime_error, with a message for
// the player.
void CheckContent(std::string_view systemLanguage);

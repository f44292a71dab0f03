#pragma once

#include <string_view>

// Makes sure that the content folder holds what the screens show: the texts for that system language, every data
// table, the moulds of every screen and of the level's board with all the pictures and moulds they use, and the
// typefaces. A copy of the game without its content would otherwise open a window that stays black, a level screen
// that nothing leads away from, or a button that does nothing. Throws std::runtime_error, with a message for the
// player.
void CheckContent(std::string_view systemLanguage);

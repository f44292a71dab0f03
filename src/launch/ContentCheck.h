#pragma once

#include <string_view>

// Makes sure that the content folder holds what the first screens show: the texts for that system language, every
// data table, the splash, title and map screens' moulds with all the pictures and moulds they use, and the
// typefaces. A copy of the game without its content would otherwise open a window that stays black, or a level
// screen that nothing leads away from. Throws std::runtime_error, with a message for the player.
void CheckContent(std::string_view systemLanguage);

// The least that any SDL game does: a window of the game's size, and one empty frame in it.

#include "Milestone.h"

#include <SDL.h>

int main()
{
    constexpr int kWidth = 1280;
    constexpr int kHeight = 720;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(kWidth, kHeight, 0, &window, &renderer) != 0)
    {
        std::cerr << "bare-window: " << SDL_GetError() << '\n';
        return 1;
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    Milestone::Report("first_frame");
    SDL_Quit();
}

// The baseline: the least that an SDL program does to show a frame.
#include <SDL.h>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("Empty", 0, 0, 720, 1280, SDL_WINDOW_OPENGL), -1, 0);
    if (!renderer)
        return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
}

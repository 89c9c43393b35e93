// What the game's memory is measured against: a window like its own, with nothing in it.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdlib>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    // The attributes count only for windows created after them, so they all come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
        SDL_Log("%s", SDL_GetError());
        return EXIT_FAILURE;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    SDL_Log("Ready");
    SDL_Event event{};
    // The zeroed event lets the first test pass. SDL_WaitEvent sleeps between events, and its 0 on
    // an error ends the loop as a quit does.
    while (event.type != SDL_QUIT && SDL_WaitEvent(&event) != 0) {
    }
    return EXIT_SUCCESS;
}

#include "platform/app/RendererChoice.hpp"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {
constexpr unsigned GL_RENDERER_NAME = 0x1F01;
// A driver that has not answered by then is taken to be none.
constexpr int PROBE_TIMEOUT_MS = 3000;

// In the child: the name of the driver an OpenGL context gets, on the
// pipe. It ends without running the parent's exit handlers.
[[noreturn]] void answer(int out) {
    std::string name;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        if (SDL_Window* w = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
            if (SDL_GLContext c = SDL_GL_CreateContext(w)) {
                using GetString = const unsigned char* (*)(unsigned);
                auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
                const unsigned char* text = getString ? getString(GL_RENDERER_NAME) : nullptr;
                if (text) name = reinterpret_cast<const char*>(text);
                SDL_GL_DeleteContext(c);
            }
        }
    }
    for (std::size_t done = 0; done < name.size();) {
        const ssize_t n = write(out, name.data() + done, name.size() - done);
        if (n <= 0) break;
        done += std::size_t(n);
    }
    _exit(0);
}

// What OpenGL driver a window would get; empty when there is none or it
// cannot be told.
std::string probeGlRenderer() {
    int fds[2];
    if (pipe(fds) != 0) return "";
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return "";
    }
    if (child == 0) {
        close(fds[0]);
        answer(fds[1]);
    }
    close(fds[1]);
    std::string name;
    pollfd in{fds[0], POLLIN, 0};
    char buffer[256];
    while (poll(&in, 1, PROBE_TIMEOUT_MS) > 0) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        name.append(buffer, std::size_t(n));
    }
    close(fds[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return name;
}
}  // namespace

bool RendererChoice::onCpu(std::string_view glRenderer) {
    for (std::string_view cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (glRenderer.find(cpu) != std::string_view::npos) return true;
    return false;
}

RendererChoice::Kind RendererChoice::pick(bool headless) {
    const char* forced = std::getenv("LOFTWHACK_RENDERER");
    if (forced && std::strcmp(forced, "software") == 0) return Kind::Software;
    if (forced && std::strcmp(forced, "accelerated") == 0) return Kind::Accelerated;
    // Without a display there is no GPU to ask, and a child of a process
    // whose video system runs would share its connection: SDL's own choice
    // stands.
    if (headless || SDL_WasInit(SDL_INIT_VIDEO)) return Kind::Accelerated;
    return onCpu(probeGlRenderer()) ? Kind::Software : Kind::Accelerated;
}

SDL_Renderer* RendererChoice::create(SDL_Window* window, Kind kind, bool vsync) {
    if (kind == Kind::Accelerated) {
        if (SDL_Renderer* r =
                SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)))
            return r;
    }
    // The window's own surface, sent to the window as it is, not through a
    // GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

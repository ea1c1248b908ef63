#pragma once

#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

// Which SDL renderer draws the window, by what it costs on this machine.
// An OpenGL driver that rasterises on the CPU (Mesa's llvmpipe, softpipe,
// swrast) makes SDL's accelerated renderer recompose and upload the whole
// window every frame; SDL's software renderer on the window's own surface
// keeps what did not change and sends the window only what did.
namespace RendererChoice {
enum class Kind { Accelerated, Software };

// Whether a GL_RENDERER string names a rasteriser that runs on the CPU.
bool onCpu(std::string_view glRenderer);

// LOFTWHACK_RENDERER=software or =accelerated forces either; otherwise a
// machine whose OpenGL draws on the CPU gets the software renderer. Asked
// before the video system starts: the driver is asked for its name in a
// child process, so its tens of megabytes never load into the game.
Kind pick(bool headless);

// The renderer of that kind for the window (software when an accelerated
// one cannot be made); null when none can be.
SDL_Renderer* create(SDL_Window* window, Kind kind, bool vsync);
}  // namespace RendererChoice

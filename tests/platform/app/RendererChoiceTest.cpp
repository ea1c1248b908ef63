/*
 * Checks how a renderer is chosen: by judging a driver's name, by an environment variable, and by
 * creating a software renderer on a hidden window.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/app/RendererChoice.hpp"
#include "support/ScopedEnvironment.hpp"

namespace {
TEST(RendererChoice, TellsRasterisersThatRunOnTheCpu) {
    struct Case {
        const char* name;
        bool cpu;
    };
    // One hardware name carries the word LLVM too, so that word alone must not count as a sign of
    // the CPU. An empty name counts as not on the CPU.
    for (const Case& c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                          Case{"Mesa DRI swrast", true}, Case{"Software Rasterizer", true},
                          Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                          Case{"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
                          Case{"AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49)", false}, Case{"", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RendererChoice::onCpu(c.name), c.cpu);
    }
}

TEST(RendererChoice, AnEnvironmentVariableForcesEither) {
    {
        // Both blocks pass the same argument to pick(), so the differing answers can come from the
        // variable alone. The scopes keep the two settings apart.
        ScopedEnvironment env("LOFTWHACK_RENDERER", "software");
        EXPECT_EQ(RendererChoice::pick(false), RendererChoice::Kind::Software);
    }
    {
        ScopedEnvironment env("LOFTWHACK_RENDERER", "accelerated");
        EXPECT_EQ(RendererChoice::pick(false), RendererChoice::Kind::Accelerated);
    }
}

TEST(RendererChoice, TheSoftwareRendererDrawsOnTheWindowsOwnSurface) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Window* window = SDL_CreateWindow("choice", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    SDL_Renderer* r = RendererChoice::create(window, RendererChoice::Kind::Software, false);
    ASSERT_NE(r, nullptr);
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(r, &info), 0);
    EXPECT_TRUE(info.flags & SDL_RENDERER_SOFTWARE);
    EXPECT_EQ(SDL_RenderGetWindow(r), window);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL hints hold for the whole process, so this one goes back to its default for the tests
    // that follow.
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
}
}  // namespace

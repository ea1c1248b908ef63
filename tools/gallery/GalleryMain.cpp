// Renders every frame of every registered symbol to a PNG file, for review.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Screens.hpp"
#include "art/Art.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/Constant.hpp"
#include "engine/display/convertDisplayObjectToBitmap.hpp"

namespace {
constexpr double SCALE = 2;

bool writePng(const BitmapData& picture, const std::filesystem::path& file) {
    cairo_status_t status = cairo_surface_write_to_png(picture.cairoSurface(), file.string().c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "gallery: cannot write %s: %s\n", file.string().c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

std::string frameName(const MovieClip& clip, int frame) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", frame);
    std::string name = number;
    for (auto& l : clip.currentLabels())
        if (l.frame == frame) name += "_" + l.name;
    return name;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "gallery: cannot create %s: %s\n", out.string().c_str(), ec.message().c_str());
        return 1;
    }
    Art::registerAll();
    int files = 0, failures = 0;
    for (const std::string& name : SymbolLibrary::names()) {
        try {
            std::unique_ptr<DisplayObject> symbol = SymbolLibrary::create(name);
            if (auto* clip = dynamic_cast<MovieClip*>(symbol.get())) {
                for (int k = 1; k <= clip->totalFrames(); ++k) {
                    clip->gotoAndStop(k);
                    BitmapFrame f = convertDisplayObjectToBitmap(*clip, SCALE, SCALE);
                    files += writePng(*f.bitmapData, out / (name + "_" + frameName(*clip, k) + ".png"));
                }
                // A symbol whose eye the code tints is also shown in the three speed colours.
                if (DisplayObject* eye = clip->getChildByName("eyeColour")) {
                    const std::pair<const char*, ColorTransform> tints[] = {
                        {"fast", Constant::COLOR_TRANSFORM_BOWLO_RED},
                        {"medium", Constant::COLOR_TRANSFORM_BOWLO_GREEN},
                        {"slow", Constant::COLOR_TRANSFORM_BOWLO_BLUE}};
                    for (const auto& [speed, tint] : tints) {
                        eye->setColorTransform(tint);
                        for (int k = 1; k <= clip->totalFrames(); ++k) {
                            clip->gotoAndStop(k);
                            BitmapFrame f = convertDisplayObjectToBitmap(*clip, SCALE, SCALE);
                            files += writePng(*f.bitmapData,
                                              out / (name + "_" + frameName(*clip, k) + "_" + speed + ".png"));
                        }
                    }
                }
            } else {
                BitmapFrame f = convertDisplayObjectToBitmap(*symbol, SCALE, SCALE);
                files += writePng(*f.bitmapData, out / (name + ".png"));
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "gallery: %s: %s\n", name.c_str(), e.what());
            ++failures;
        }
    }
    std::printf("gallery: %d pictures of %zu symbols in %s\n", files, SymbolLibrary::names().size(), out.string().c_str());
    std::printf("gallery: %d whole screens in %s\n", writeScreens(out / "screens"), (out / "screens").string().c_str());
    return failures ? 1 : 0;
}

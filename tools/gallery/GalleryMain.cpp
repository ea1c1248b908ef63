// Renders every frame of every registered symbol to a PNG file, for review.
#include <cstdio>
#include <filesystem>
#include <string>

#include "art/Art.hpp"
#include "art/SymbolLibrary.hpp"
#include "engine/display/convertDisplayObjectToBitmap.hpp"

namespace {
constexpr double SCALE = 2;

bool writePng(const BitmapData& picture, const std::filesystem::path& file) {
    try {
        picture.savePng(file);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gallery: %s\n", e.what());
        return false;
    }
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
    return failures ? 1 : 0;
}

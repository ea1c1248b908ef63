#include "display/stadium/StadiumBackgrounds.hpp"

#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/display/drawWithQuality.hpp"
#include "platform/app/Error.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/DrawingSignature.hpp"

StadiumBackgrounds::StadiumBackgrounds(Signal<double>& tick, const ScreenSize& screen, BitmapUploader& uploader)
    : tick(tick), screen_(screen), uploader_(uploader) {}

void StadiumBackgrounds::prepareClips(const std::map<std::string, const DisplayObject*>& clips) {
    const double w = std::floor(screen_.stageWidth), h = std::floor(screen_.stageHeight);
    if (!(w >= 1 && h >= 1) || !std::isfinite(screen_.scale))
        throw Error("The stadium's backgrounds need the screen's size: ScreenSize.init comes first");
    Matrix m;
    m.scale(screen_.scale, screen_.scale);
    m.translate(screen_.offset.x, screen_.offset.y);
    // The backgrounds share their stadium, each with its own overlay on top:
    // the stadium is drawn once, and a picture that begins with it starts
    // from a copy.
    std::unordered_map<std::uint64_t, std::shared_ptr<const BitmapData>> drawn;
    const auto pictureOf = [&](const DisplayObject& drawing) {
        const std::uint64_t key = drawingSignature(drawing);
        if (auto it = drawn.find(key); it != drawn.end()) return it->second;
        auto picture = std::make_shared<BitmapData>(int(w), int(h), true, 0);
        drawWithQuality(*picture, drawing, m, StageQuality::HIGH);
        drawn.emplace(key, picture);
        return std::shared_ptr<const BitmapData>(picture);
    };
    const auto plainlyPlaced = [](const DisplayObject& o) {
        return o.visible() && o.alpha() == 1 && o.colorTransform().isIdentity() && o.filters().empty() &&
               !o.scrollRect() && o.transformMatrix() == Matrix();
    };
    // A drawing of layers whose first is placed as it stands, to be drawn from a picture of that first one.
    const auto layersOf = [&](const DisplayObject& drawing) -> const DisplayObjectContainer* {
        const DisplayObjectContainer* layers = drawing.asContainer();
        if (drawing.hasContent() || !layers || layers->numChildren() < 2 || !plainlyPlaced(*layers->getChildAt(0)))
            return nullptr;
        for (int i = 1; i < layers->numChildren(); ++i)
            if (!layers->getChildAt(i)->filters().empty() || layers->getChildAt(i)->scrollRect()) return nullptr;
        return layers;
    };
    // What the others are drawn on (the plain stadium) is drawn whole, not taken apart.
    std::unordered_set<std::uint64_t> bases;
    for (const auto& [name, drawing] : clips)
        if (const DisplayObjectContainer* layers = layersOf(*drawing)) bases.insert(drawingSignature(*layers->getChildAt(0)));
    for (const auto& [name, drawing] : clips) {
        auto picture = std::make_unique<BitmapData>(int(w), int(h), true, 0);
        const DisplayObjectContainer* layers = bases.count(drawingSignature(*drawing)) ? nullptr : layersOf(*drawing);
        if (layers) {
            picture->copyPixels(*pictureOf(*layers->getChildAt(0)), picture->rect(), {0, 0});
            for (int i = 1; i < layers->numChildren(); ++i) {
                const DisplayObject& layer = *layers->getChildAt(i);
                if (!layer.visible()) continue;
                ColorTransform colour = layer.colorTransform();
                colour.alphaMultiplier *= layer.alpha();
                picture->draw(layer, m * layer.transformMatrix(), true, StageQuality::HIGH, &colour);
            }
        } else {
            picture->copyPixels(*pictureOf(*drawing), picture->rect(), {0, 0});
        }
        // A picture shown under the old name now shows the new one.
        if (imageName_ == name) setBitmapData(picture.get());
        if (transitionName_ == name) transitionBitmap_.setBitmapData(picture.get());
        images[name] = std::move(picture);
    }
    // Uploaded now, behind the splash, rather than in the frame that first
    // shows one; the screen-sized pixels are then not held twice.
    for (auto& [name, picture] : images) picture->moveToGpu(uploader_);
}

const BitmapData* StadiumBackgrounds::picture(const std::string& name) const {
    auto it = images.find(name);
    return it == images.end() ? nullptr : it->second.get();
}

void StadiumBackgrounds::show(const std::string& name) {
    imageName_ = name;
    setBitmapData(name.empty() ? nullptr : images.at(name).get());
}

void StadiumBackgrounds::selectImage(const std::string& name, double seconds) {
    if (!images.count(name)) throw Error("The stadium has no background \"" + name + "\"");
    settleFadeUnderWay();
    if (imageName_ == name) return;
    if (imageName_.empty() || !parent() || !(seconds > 0)) {
        show(name);
        return;
    }
    transitionDuration = seconds;
    transitionName_ = name;
    transitionBitmap_.setBitmapData(images.at(name).get());
    transitionBitmap_.setX(x());
    transitionBitmap_.setY(y());
    transitionAlpha = 0;
    transitionBitmap_.setAlpha(0);
    parent()->addChildAt(&transitionBitmap_, parent()->getChildIndex(this) + 1);
    ++fade_;
    playing = true;
    if (!ticking_.connected()) ticking_ = tick.connect(this, &StadiumBackgrounds::update);
}

void StadiumBackgrounds::removeImage() {
    if (playing) endOfFade();
    show({});
}

void StadiumBackgrounds::update(double seconds) {
    if (!playing) return;
    const double before = transitionAlpha;
    transitionAlpha += seconds / transitionDuration;
    if (before < 0.5 && transitionAlpha >= 0.5) {
        const unsigned fade = fade_;
        animationHalf.dispatch();
        // A listener may have ended or replaced this fade.
        if (!playing || fade != fade_) return;
    }
    if (transitionAlpha >= 1) endOfFade();
    else transitionBitmap_.setAlpha(transitionAlpha);
}

// A request during a fade: past half-way the fade is finished at once, else dropped.
void StadiumBackgrounds::settleFadeUnderWay() {
    if (!playing) return;
    if (transitionAlpha > 0.5) endOfFade();
    else cancel();
}

void StadiumBackgrounds::stopFading() {
    if (auto* p = transitionBitmap_.parent()) p->removeChild(&transitionBitmap_);
    transitionBitmap_.setBitmapData(nullptr);
    transitionName_.clear();
    playing = false;
    ++fade_;
    ticking_.disconnect();
}

void StadiumBackgrounds::endOfFade() {
    const std::string incoming = transitionName_;
    stopFading();
    show(incoming);
    animationComplete.dispatch();
}

void StadiumBackgrounds::cancel() { stopFading(); }

void StadiumBackgrounds::setX(double v) {
    Bitmap::setX(v);
    transitionBitmap_.setX(v);
}

void StadiumBackgrounds::setY(double v) {
    Bitmap::setY(v);
    transitionBitmap_.setY(v);
}

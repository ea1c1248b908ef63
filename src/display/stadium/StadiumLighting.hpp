#pragma once

#include <map>
#include <optional>
#include <string>

#include "config/ScreenSize.hpp"
#include "engine/display/BitmapFrame.hpp"
#include "platform/events/Signal.hpp"
#include "platform/display/Bitmap.hpp"

// The top layer of the game display: the light over the whole scene, one
// trimmed picture or none, placed by its drawing's registration point.
// Pictures change at once, by a cross-fade or by fading out; it reports nothing.
class StadiumLighting : public Bitmap {
public:
    // The tick, the screen's figures and the uploader the pictures go to
    // outlive the layer.
    StadiumLighting(Signal<double>& tick, const ScreenSize& screen, BitmapUploader& uploader);

    // Renders each drawing trimmed to its bounds at the screen's scale, and to
    // `visible` when given: the part of the screen the layer can show, in
    // scaled units about its registration point. A name given again is replaced.
    void prepareClips(const std::map<std::string, const DisplayObject*>& clips,
                      const std::optional<Rectangle>& visible = std::nullopt);

    // Shows the named picture: at once when seconds is 0 (or not positive) or
    // the layer is off the display list, else by a cross-fade.
    void selectImage(const std::string& name, double seconds);
    // Takes the picture away: at once, or by fading it out.
    void removeImage(double seconds);

    // The per-tick step of a fade; attached to the tick only while one runs.
    void update(double seconds);

    // The registration point of the pictures.
    double x() const override;
    double y() const override;
    void setX(double v) override;
    void setY(double v) override;

    // The name of the picture shown (empty for none), and of the one coming in.
    const std::string& imageName() const { return imageName_; }
    const std::string& transitionImageName() const { return transitionName_; }
    const BitmapFrame* picture(const std::string& name) const;
    const Bitmap& transitionBitmap() const { return transitionBitmap_; }

    double transitionAlpha = 0;
    double transitionDuration = 0;
    bool playing = false;

private:
    const BitmapFrame* frameOf(const std::string& name) const;
    void place(double regX, double regY);
    void settleFadeUnderWay();
    void endOfFade();
    void cancel();
    void stopFading();

    Signal<double>& tick;
    const ScreenSize& screen_;
    BitmapUploader& uploader_;
    Connection ticking_;
    std::map<std::string, BitmapFrame> images;
    Bitmap transitionBitmap_;
    std::string imageName_;
    std::string transitionName_;
};

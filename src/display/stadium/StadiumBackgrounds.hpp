#pragma once

#include <map>
#include <memory>
#include <string>

#include "config/ScreenSize.hpp"
#include "platform/events/Signal.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"

// The bottom layer of the game display: full-screen pictures of the stadium,
// one shown at a time, changed at once or by fading the new one in over the
// old on the tick. A fade reports its half-way point and its end.
class StadiumBackgrounds : public Bitmap {
public:
    // The tick, the screen's figures and the uploader the pictures go to
    // outlive the layer.
    StadiumBackgrounds(Signal<double>& tick, const ScreenSize& screen, BitmapUploader& uploader);

    // Renders each drawing into a picture as large as the screen: design space
    // at the screen's scale, moved by its offset. A name given again is replaced.
    void prepareClips(const std::map<std::string, const DisplayObject*>& clips);

    // Shows the named picture: at once when seconds is 0 (or not positive),
    // when nothing is shown yet or when the layer is off the display list;
    // else by a fade of that many seconds.
    void selectImage(const std::string& name, double seconds);
    // Ends a fade under way (with animationComplete), then shows no picture.
    void removeImage();

    // The per-tick step of a fade; attached to the tick only while one runs.
    void update(double seconds);

    // Moves the layer and its transition picture together.
    void setX(double v) override;
    void setY(double v) override;

    // The name of the picture shown (empty for none), and of the one fading in.
    const std::string& imageName() const { return imageName_; }
    const std::string& transitionImageName() const { return transitionName_; }
    // The named picture, or null.
    const BitmapData* picture(const std::string& name) const;
    // The picture carrying the incoming image during a fade.
    const Bitmap& transitionBitmap() const { return transitionBitmap_; }

    // The fade's progress from 0 to 1 and the seconds it takes.
    double transitionAlpha = 0;
    double transitionDuration = 0;
    bool playing = false;
    Signal<> animationHalf;
    Signal<> animationComplete;

private:
    void show(const std::string& name);
    void settleFadeUnderWay();
    void endOfFade();
    void cancel();
    void stopFading();

    Signal<double>& tick;
    const ScreenSize& screen_;
    BitmapUploader& uploader_;
    Connection ticking_;
    std::map<std::string, std::unique_ptr<BitmapData>> images;
    Bitmap transitionBitmap_;
    std::string imageName_;
    std::string transitionName_;
    // Changes with every fade begun or ended, so a step can tell when a
    // listener has replaced the fade it is running.
    unsigned fade_ = 0;
};

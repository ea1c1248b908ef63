/*
 * Builds the stadium scene in a queue of steps, one for each frame event, which spreads the
 * drawing work over time. initialise checks the screen's scale, loads the layout and makes the
 * machine, stadium and batsman at once, because later steps hang their pieces on them. processNext
 * then runs the steps in order and dispatches complete on the frame event after the last one. The
 * steps take places and sizes mainly from the layout, multiply them by the screen's scale and hand
 * the finished parts to the display or to one of its parts, which own them from then on.
 */
#include "display/GameDisplayInitialiser.hpp"

#include <cmath>
#include <map>

#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/Constant.hpp"
#include "config/ScreenSize.hpp"
#include "display/stadium/AnimatedTiers.hpp"
#include "display/stadium/BatsmanAnimator.hpp"
#include "display/stadium/DedivivizeAnimator.hpp"
#include "display/GameDisplay.hpp"
#include "display/hud/LivesLights.hpp"
#include "display/stadium/SearchlightAnimator.hpp"
#include "display/stadium/Stadium.hpp"
#include "display/stadium/TVAnimator.hpp"
#include "engine/display/BitmapAnimation.hpp"
#include "engine/display/BitmapMultiAnimation.hpp"
#include "engine/display/BitmapSprite.hpp"
#include "engine/display/ClipAnimation.hpp"
#include "platform/app/Error.hpp"
#include "platform/display/TextField.hpp"

namespace {
// Sets the point as it stands; any scaling is up to the caller.
void placeAt(DisplayObject& o, ScreenSize::Point p) {
    o.setX(p.x);
    o.setY(p.y);
}

void scaleBy(DisplayObject& o, double s) {
    o.setScaleX(s);
    o.setScaleY(s);
}

// A sprite holding a fresh background with an overlay at the design centre.
std::unique_ptr<Sprite> backgroundWith(const char* overlay) {
    auto s = std::make_unique<Sprite>();
    // Made anew for each sprite, since a display object can have only one parent.
    s->addOwnedChild(SymbolLibrary::create("Background"));
    std::unique_ptr<DisplayObject> o = SymbolLibrary::create(overlay);
    placeAt(*o, {ScreenSize::nativeWidth / 2, ScreenSize::nativeHeight / 2});
    s->addOwnedChild(std::move(o));
    return s;
}
}  // namespace

GameDisplayInitialiser::GameDisplayInitialiser() = default;
GameDisplayInitialiser::~GameDisplayInitialiser() = default;

void GameDisplayInitialiser::initialise(GameDisplay& display, Signal<double>& tick, SoundManager& soundManager,
                                        BitmapUploader& uploader) {
    this->display = &display;
    this->tick = &tick;
    this->soundManager = &soundManager;
    this->uploader = &uploader;
    screen = &display.screenSize;
    scale = screen->scale;
    // Sizes and positions throughout the build are multiplied by the scale, so a useless one stops
    // it here. The isfinite test is needed as well, because NaN would pass the comparison with
    // zero.
    if (!std::isfinite(scale) || scale <= 0)
        throw Error("The game display needs the screen's size: ScreenSize.init comes first");
    // Has to exist before beginInitialise, which reads the batsman's place from it.
    layout = SymbolLibrary::create("GameLayout");
    // Runs at once and not as a queued step, so the machine, the stadium and the batsman are there
    // for every step that adds to them.
    beginInitialise();
    using I = GameDisplayInitialiser;
    // Run from front to back, one on each frame event. A part that the display stacks in onBuilt
    // must be made by one of these steps or by beginInitialise, or its pointer is still null by
    // then.
    toProcess_ = {{"createBackground", &I::createBackground},
                  {"createPitchLines", &I::createPitchLines},
                  {"createRunwayLights", &I::createRunwayLights},
                  {"createTVs", &I::createTVs},
                  {"createVectorParts", &I::createVectorParts},
                  {"createDedivivize", &I::createDedivivize},
                  {"createDedivivizeMeter", &I::createDedivivizeMeter},
                  {"createBatsmanHeadBlow", &I::createBatsmanHeadBlow},
                  {"createBatsmanCut0", &I::createBatsmanCut0},
                  {"createBatsmanGlance0", &I::createBatsmanGlance0},
                  {"createBatsmanHook0", &I::createBatsmanHook0},
                  {"createBatsmanOffdrive0", &I::createBatsmanOffdrive0},
                  {"createBatsmanPull0", &I::createBatsmanPull0},
                  {"createBatsmanSwab0", &I::createBatsmanSwab0},
                  {"createBatsmanSweep0", &I::createBatsmanSweep0},
                  {"createBatsmanStance", &I::createBatsmanStance},
                  {"createBatsmanWave", &I::createBatsmanWave},
                  {"createBatsmanCelebrate", &I::createBatsmanCelebrate},
                  {"createBatsmanSad", &I::createBatsmanSad},
                  {"createStumps", &I::createStumps},
                  {"createLighting", &I::createLighting},
                  {"createPraco", &I::createPraco},
                  {"endInitialise", &I::endInitialise}};
    // The display's frame event reaches the build whether or not it is on the stage.
    frame_ = display.enterFrame.connect(this, &GameDisplayInitialiser::processNext);
}

void GameDisplayInitialiser::processNext() {
    // Reached on the frame event after the last step: three steps would run on events 1 to 3, and
    // event 4 would land here.
    if (toProcess_.empty()) {
        // Disconnected before the dispatch, so complete is sent once and no later frame reaches a
        // builder that the listener has destroyed.
        frame_.disconnect();
        // The listener may drop the builder: nothing of it is touched after.
        complete.dispatch();
        return;
    }
    // Copied first, because the pop destroys the queue's own element. Popping before the run means
    // that a step that throws is not tried again.
    const Step step = toProcess_.front();
    toProcess_.pop_front();
    (this->*step.run)();
}

const DisplayObject& GameDisplayInitialiser::layoutChild(const std::string& name) const {
    // The reference points into the layout, so it must not be kept longer than the layout itself.
    return SymbolKit::child(*layout->asContainer(), name);
}

void GameDisplayInitialiser::beginInitialise() {
    display->dedivivize = std::make_unique<DedivivizeAnimator>(*tick, *soundManager);
    display->stadium = std::make_unique<Stadium>(*tick, *soundManager);
    display->batsman = std::make_unique<BatsmanAnimator>(*tick, *soundManager, *uploader);
    // His place is set once, here: 200 in the layout at a scale of 1.5 becomes 300. The later
    // batsman steps only add his animations.
    const DisplayObject& at = layoutChild("batsman");
    display->batsman->setX(at.x() * scale);
    display->batsman->setY(at.y() * scale);
}

void GameDisplayInitialiser::createBackground() {
    auto background = std::make_unique<StadiumBackgrounds>(*tick, *screen, *uploader);
    std::unique_ptr<DisplayObject> plain = SymbolLibrary::create("Background");
    std::unique_ptr<Sprite> spotlights = backgroundWith("Spotlights");
    std::unique_ptr<Sprite> blackout = backgroundWith("Blackout");
    // The three sources are passed as bare pointers and destroyed when this step ends, so
    // prepareClips must be finished with them when it returns.
    background->prepareClips({{"plain", plain.get()}, {"spotlights", spotlights.get()}, {"blackout", blackout.get()}});
    // The display's origin lies at the offset within the stage, so the negative offset puts the
    // background at the stage's top left corner: an offset of 40 places it at -40.
    placeAt(*background, {-screen->offset.x, -screen->offset.y});
    display->stadium->background = std::move(background);
}

void GameDisplayInitialiser::createPitchLines() {
    auto lines = std::make_unique<BitmapSprite>();
    // The symbol is a temporary that is gone after this statement, so init has to take what it
    // needs at once. The prepareClip calls on fresh symbols below depend on the same.
    lines->init(*SymbolLibrary::create("PitchLines"), scale, scale);
    placeAt(*lines, screen->centre);
    display->dedivivize->pitchLines = std::move(lines);
}

void GameDisplayInitialiser::createRunwayLights() {
    auto lights = std::make_unique<BitmapAnimation>(*tick, *uploader);
    lights->prepareClip(*SymbolLibrary::createClip("PitchLineLights"), FRAME_RATE, scale, scale);
    placeAt(*lights, screen->centre);
    // Handed to the machine alone: onBuilt does not stack these lights as a layer of the display.
    display->dedivivize->runwayLights = std::move(lights);
}

void GameDisplayInitialiser::createTVs() {
    // Each pair ties the address of a display member to its symbol, so one loop body fills both
    // members.
    for (auto [slot, symbol] : {std::pair{&display->tvScreenLeft, "TVScreenLeft"},
                                std::pair{&display->tvScreenRight, "TVScreenRight"}}) {
        auto frame = std::make_unique<BitmapSprite>();
        frame->init(*SymbolLibrary::create(symbol), scale, scale);
        // The frames go at the display's origin, unlike the images below, which go at the screen's
        // centre.
        placeAt(*frame, {0, 0});
        *slot = std::move(frame);
    }
    display->tvImagesLeft = std::make_unique<TVAnimatorLeft>(*tick);
    display->tvImagesRight = std::make_unique<TVAnimatorRight>(*tick);
    // The two televisions are of different types, so both are cast to their common base to share
    // one list.
    for (TVAnimator* tv : {static_cast<TVAnimator*>(display->tvImagesLeft.get()),
                           static_cast<TVAnimator*>(display->tvImagesRight.get())}) {
        scaleBy(*tv, scale);
        placeAt(*tv, screen->centre);
    }
}

// These four share one step, and so one frame; none of them uses what another makes.
void GameDisplayInitialiser::createVectorParts() {
    createLives();
    createTiers();
    createScoreboard();
    createCrowdEffects();
}

void GameDisplayInitialiser::createLives() {
    auto lives = std::make_unique<LivesLights>();
    const DisplayObject& at = layoutChild("lives");
    // The layout's own scale counts here as well as the screen's: 0.5 in the layout on a screen
    // scaled by 2 gives 1.
    lives->setScaleX(scale * at.scaleX());
    lives->setScaleY(scale * at.scaleY());
    lives->setX(at.x() * scale);
    lives->setY(at.y() * scale);
    display->livesLights = std::move(lives);
}

void GameDisplayInitialiser::createTiers() {
    auto tiers = std::make_unique<AnimatedTiers>(*tick);
    scaleBy(*tiers, scale);
    placeAt(*tiers, screen->centre);
    display->tiers = std::move(tiers);
}

void GameDisplayInitialiser::createScoreboard() {
    std::unique_ptr<DisplayObject> board = SymbolLibrary::create("Scoreboard");
    auto* fields = board->asContainer();
    // Without child objects there are no text fields to find, and showScore could not work, so the
    // build stops with the symbol's name.
    if (!fields) throw Error("Symbol \"Scoreboard\" has no children \"score\" and \"lives\"");
    // Both pointers lead into the board. They stay valid after the move below, which passes on
    // ownership without moving the object, and they last as long as the display's scoreboard.
    display->scoreText = &SymbolKit::child<TextField>(*fields, "score");
    display->livesText = &SymbolKit::child<TextField>(*fields, "lives");
    // Only the screen's scale: the layout child's own scale is not applied.
    scaleBy(*board, scale);
    const DisplayObject& at = layoutChild("scoreboard");
    board->setX(at.x() * scale);
    board->setY(at.y() * scale);
    display->scoreboard = std::move(board);
}

void GameDisplayInitialiser::createCrowdEffects() {
    // Returns the animation and leaves its clip in the display's member. The animation plays the
    // clip itself, so the clip has to live as long; a local one, enough for the bitmap animations,
    // would be gone at the end of the step.
    const auto clipAnimation = [&](const char* symbol, std::unique_ptr<MovieClip>& clip) {
        clip = SymbolLibrary::createClip(symbol);
        scaleBy(*clip, scale);
        auto a = std::make_unique<ClipAnimation>(*tick);
        a->prepareClip(*clip, FRAME_RATE);
        placeAt(*a, screen->centre);
        // Keeps the effect hidden until the display is asked to show it.
        a->showNothing();
        return a;
    };
    display->cameras = clipAnimation("Cameras", display->camerasClip);
    auto searchlights = std::make_unique<SearchlightAnimator>(*tick);
    scaleBy(*searchlights, scale);
    placeAt(*searchlights, screen->centre);
    searchlights->showNothing();
    display->searchlights = std::move(searchlights);
    display->searchlightsLives = clipAnimation("SearchlightsOnLives", display->searchlightsLivesClip);
}

void GameDisplayInitialiser::createDedivivize() {
    // The face sits two levels deep, inside an inner child of the machine, so its place and size
    // have to be worked out through both parents.
    const DisplayObject& outer = layoutChild("dedivivize");
    const DisplayObject& inner = SymbolKit::child(*outer.asContainer(), "dedivivize");
    const DisplayObject& face = SymbolKit::child(*inner.asContainer(), "face");

    // The twelve faces, each with its eye tinted before it is pre-rendered.
    const std::pair<const char*, const ColorTransform*> tints[] = {{"slow", &Constant::COLOR_TRANSFORM_BOWLO_BLUE},
                                                                    {"medium", &Constant::COLOR_TRANSFORM_BOWLO_GREEN},
                                                                    {"fast", &Constant::COLOR_TRANSFORM_BOWLO_RED}};
    const std::pair<const char*, const char*> kinds[] = {{"", "DedivivizeFace"},
                                                         {"black", "DedivivizeFaceBlackout"},
                                                         {"closing", "DedivivizeFaceClosing"},
                                                         {"opening", "DedivivizeFaceOpening"}};
    // The first map owns the clips for the length of this step; the second lends them to
    // prepareClips as bare pointers.
    std::map<std::string, std::unique_ptr<MovieClip>> clips;
    std::map<std::string, MovieClip*> named;
    for (const auto& [prefix, symbol] : kinds)
        for (const auto& [speed, tint] : tints) {
            auto clip = SymbolLibrary::createClip(symbol);
            SymbolKit::child(*clip, "eyeColour").setColorTransform(*tint);
            // Joins the kind and the speed, such as "slow" or "blackfast". Whoever selects a face
            // must use exactly these names.
            const std::string name = std::string(prefix) + speed;
            named[name] = clip.get();
            clips[name] = std::move(clip);
        }
    auto faces = std::make_unique<BitmapMultiAnimation>(*tick, *uploader);
    // The outer scale moves the face but does not size it.
    faces->prepareClips(named, FRAME_RATE, scale * inner.scaleX() * face.scaleX(), scale * inner.scaleY() * face.scaleY());
    // Follows the face through both parents. With the face at 20, the inner child at 10 scaled by
    // 0.5, the outer at 100 scaled by 2 and a screen scale of 1.5, this gives 10 + 10 = 20, then
    // 100 + 40 = 140, then 210.
    faces->setX((outer.x() + (inner.x() + face.x() * inner.scaleX()) * outer.scaleX()) * scale);
    faces->setY((outer.y() + (inner.y() + face.y() * inner.scaleY()) * outer.scaleY()) * scale);
    faces->showNothing();
    display->dedivivize->face = std::move(faces);

    // The body, without the face the animations draw.
    std::unique_ptr<DisplayObject> body = SymbolLibrary::create("Dedivivize");
    auto& bodyInner = SymbolKit::child<DisplayObjectContainer>(*body->asContainer(), "dedivivize");
    // Left in, the face would be drawn into the still picture too and show behind the animated
    // one.
    bodyInner.removeChild(&SymbolKit::child(bodyInner, "face"));
    auto still = std::make_unique<BitmapSprite>();
    // Here the outer scale does count, and the inner one is already part of the symbol.
    still->init(*body, outer.scaleX() * scale, outer.scaleY() * scale);
    still->setX(outer.x() * scale);
    still->setY(outer.y() * scale);
    display->dedivivize->dedivivize = std::move(still);
}

void GameDisplayInitialiser::createDedivivizeMeter() {
    const DisplayObject& outer = layoutChild("dedivivize");
    // Makes one piece at the machine's place; only the scale differs between the three.
    const auto piece = [&](const char* symbol, double sx, double sy) {
        auto a = std::make_unique<BitmapAnimation>(*tick, *uploader);
        a->prepareClip(*SymbolLibrary::createClip(symbol), FRAME_RATE, sx, sy);
        a->setX(outer.x() * scale);
        a->setY(outer.y() * scale);
        return a;
    };
    // The meter follows the machine's layout scale, the other two only the screen's: at 0.8 in the
    // layout and 2 for the screen, the meter is drawn at 1.6 and the bulge and funnel at 2.
    display->dedivivize->meter = piece("DedivivizeMeter", outer.scaleX() * scale, outer.scaleY() * scale);
    display->dedivivize->bulge = piece("DedivivizeBulge", scale, scale);
    display->dedivivize->funnel = piece("DedivivizeFunnel", scale, scale);
}

// The one name picks the symbol and labels the prepared clip, so an animation is later selected by
// the name of its symbol.
void GameDisplayInitialiser::createBatsman(const std::string& name, double frameRate) {
    const DisplayObject& at = layoutChild("batsman");
    std::unique_ptr<MovieClip> clip = SymbolLibrary::createClip(name);
    display->batsman->prepareClips({{name, clip.get()}}, frameRate, at.scaleX() * scale, at.scaleY() * scale);
}

void GameDisplayInitialiser::createStumps() {
    const DisplayObject& at = layoutChild("stumps");
    auto stumps = std::make_unique<BitmapAnimation>(*tick, *uploader);
    stumps->prepareClip(*SymbolLibrary::createClip("Stumps"), FRAME_RATE, at.scaleX() * scale, at.scaleY() * scale);
    stumps->setX(at.x() * scale);
    stumps->setY(at.y() * scale);
    // Comes after prepareClip, which brings in the clip whose label is shown.
    stumps->showLabel("restore");
    display->stumps = std::move(stumps);
}

void GameDisplayInitialiser::createLighting() {
    auto lighting = std::make_unique<StadiumLighting>(*tick, *screen, *uploader);
    std::unique_ptr<DisplayObject> flare = SymbolLibrary::create("SpotlightFlare");
    std::unique_ptr<DisplayObject> flood = SymbolLibrary::create("Floodlights");
    auto glare = std::make_unique<Sprite>();
    // A second copy, because the first serves as a picture of its own and cannot have two parents.
    // Here it lies beneath the glare.
    glare->addOwnedChild(SymbolLibrary::create("Floodlights"));
    glare->addOwnedChild(SymbolLibrary::create("Glare"));
    std::unique_ptr<DisplayObject> laser = SymbolLibrary::create("Laser");
    // The glows reach far past the screen's edges, which the layer, fixed at
    // the centre, never shows: only the stage is drawn, as for the background.
    const Rectangle stage{-screen->offset.x - screen->centre.x, -screen->offset.y - screen->centre.y,
                          screen->stageWidth, screen->stageHeight};
    // The stage is given in the layer's own coordinates. With an offset of 40 and a centre of 300
    // its left edge is -340, which becomes -40 on the display once the layer is placed at 300, the
    // same edge as the background's.
    lighting->prepareClips(
        {{"spotlights", flare.get()}, {"floodlights", flood.get()}, {"glare", glare.get()}, {"evileye", laser.get()}},
        stage);
    placeAt(*lighting, screen->centre);
    display->stadium->lighting = std::move(lighting);
}

void GameDisplayInitialiser::createPraco() {
    auto praco = std::make_unique<BitmapAnimation>(*tick, *uploader);
    praco->prepareClip(*SymbolLibrary::createClip("Praco"), FRAME_RATE, scale, scale);
    // Gets no place and no parent here, since showPraco sets both each time the marker appears.
    display->praco = std::move(praco);
}

// Has to follow the steps that give the machine its pitch lines, runway lights, face, body, meter,
// bulge and funnel, so that init finds them all in place.
void GameDisplayInitialiser::endInitialise() { display->dedivivize->init(); }

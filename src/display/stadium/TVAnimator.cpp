/*
 * Drives one television as layers kept in order by child index: a background at 0, the result's
 * numbers above it and the smash on top. Clips and labels are looked up at construction, then
 * moved only by gotoAndStop, to labels or to frames computed from the seconds gathered on the
 * tick. A playing score, a timed hold and a face animation all count in animationTime, while the
 * smash has a clock of its own and signals nothing when it ends.
 */
#include "display/stadium/TVAnimator.hpp"

#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/Constant.hpp"
#include "config/Strokes.hpp"
#include "engine/display/ClipAnimation.hpp"

namespace {
// The scoreHolder label of a result code; none for a code outside the table.
const char* resultLabel(std::int32_t score) {
    // startScore takes the null to mean that the holder stays as it is. The constructor checks
    // these same labels, so a code added here belongs in its list as well.
    switch (score) {
        case 2: return "two";
        case 3: return "three";
        case 4: return "four";
        case 6: return "six";
        case Strokes::RESULT_OUT_CODE: return "out";
        default: return nullptr;
    }
}

int frameFor(double seconds, double frameRate, std::uint32_t totalFrames) {
    return ClipAnimation::frameAt(seconds, frameRate, int(totalFrames));
}
}  // namespace

TVAnimator::Art TVAnimator::makeArt(const Symbols& s) {
    Art art;
    art.smash = SymbolLibrary::createClip(s.smashOverlay);
    if (s.mirrorSmash) art.smash->setScaleX(-1);
    art.red = SymbolLibrary::createClip(s.redNumbers);
    art.gold = SymbolLibrary::createClip(s.goldNumbers);
    art.stills = SymbolLibrary::createClip(s.statics);
    art.plainTv = SymbolLibrary::createClip(s.dedivivizePlain);
    art.blackTv = SymbolLibrary::createClip(s.dedivivizeBlack);
    return art;
}

TVAnimator::TVAnimator(Signal<double>& tick, const Symbols& symbols) : TVAnimator(tick, makeArt(symbols)) {}

// The entries take raw pointers out of art before art_ takes it over. That works because members
// are initialised in declaration order and art_ is declared after them, and moving a unique_ptr
// leaves its clip where it is. With art_ declared first, the entries would be built from emptied
// pointers.
TVAnimator::TVAnimator(Signal<double>& tick, Art art)
    : tick(tick),
      smashOverlay(art.smash.get(), FRAME_RATE),
      redNumbers(art.red.get(), FRAME_RATE),
      goldNumbers(art.gold.get(), FRAME_RATE),
      statics(art.stills.get(), FRAME_RATE),
      dedivivizePlain(&SymbolKit::child<MovieClip>(*art.plainTv, "face"), FRAME_RATE, art.plainTv.get()),
      dedivivizeBlack(&SymbolKit::child<MovieClip>(*art.blackTv, "face"), FRAME_RATE, art.blackTv.get()),
      art_(std::move(art)) {
    // No pointer input for the screen or anything on it.
    setMouseEnabled(false);
    setMouseChildren(false);
    expression = Constant::BOWLO_FRAME_STRAIGHT;
    // Every child and label the screen reads is looked up now, so missing art
    // is an error naming it when the screen is built.
    redHolder_ = &scoreHolderOf(redNumbers);
    goldHolder_ = &scoreHolderOf(goldNumbers);
    plainEye_ = &eyeColourOf(dedivivizePlain);
    blackEye_ = &eyeColourOf(dedivivizeBlack);
    for (const ClipAndFrameRate* numbers : {&redNumbers, &goldNumbers}) numbers->clip->frameOfLabel("static");
    for (MovieClip* holder : {redHolder_, goldHolder_})
        for (std::int32_t score : {2, 3, 4, 6, Strokes::RESULT_OUT_CODE}) holder->frameOfLabel(resultLabel(score));
    for (const std::string& image :
         {Constant::TV_WELCOME, Constant::TV_GAMEOVER, Constant::TV_GLOWBALL, Constant::TV_GOLFBALL, Constant::TV_INVISIBALL,
          Constant::TV_GOLDENBALL, Constant::TV_GLARE, Constant::TV_NOSTUMPS, Constant::TV_BIGSTUMPS, Constant::TV_BASEBALL,
          Constant::TV_HIDDEN, Constant::TV_EVILEYE, Constant::TV_SUPERBALL})
        statics.clip->frameOfLabel(image);
    // Both faces need the full set, since switchFace shows the current expression on whichever
    // face comes into use. Zoom labels sit on the outer clip, expressions and eye labels on the
    // face inside it.
    for (const ClipAndFrameRate* face : {&dedivivizePlain, &dedivivizeBlack}) {
        for (const char* label : {"zoomIn", "freeze", "zoomOut"}) outerOf(*face).frameOfLabel(label);
        for (const std::string& label :
             {Constant::BOWLO_FRAME_STRAIGHT, Constant::BOWLO_FRAME_FROWN, Constant::BOWLO_FRAME_SURPRISED,
              Constant::BOWLO_FRAME_SINISTER, Constant::BOWLO_FRAME_CLOSING, Constant::BOWLO_FRAME_CLOSED})
            face->clip->frameOfLabel(label);
    }
    // The plain face is only chosen here, not displayed: background stays null until showStatic,
    // showDedivivize or a face animation selects one.
    dedivivize = &dedivivizePlain;
    outerOf(dedivivizePlain).gotoAndStop(1);
    outerOf(dedivivizeBlack).gotoAndStop(1);
    redNumbers.clip->gotoAndStop(1);
    goldNumbers.clip->gotoAndStop(1);
}

TVAnimator::~TVAnimator() = default;

// The cast is unchecked, so only the two Dedivivize entries may come here; the constructor gives
// them MovieClips as containers.
MovieClip& TVAnimator::outerOf(const ClipAndFrameRate& entry) { return static_cast<MovieClip&>(*entry.container); }

MovieClip& TVAnimator::scoreHolderOf(const ClipAndFrameRate& numbers) const {
    return SymbolKit::child<MovieClip>(*numbers.clip, "scoreHolder");
}

DisplayObject& TVAnimator::eyeColourOf(const ClipAndFrameRate& face) const {
    return SymbolKit::child(*face.clip, "eyeColour");
}

// ---- Layers ----

void TVAnimator::selectBackground(ClipAndFrameRate& entry, const std::string& label) {
    // An entry already up keeps its place and only changes frame. A new one goes in at index 0, so
    // numbers and smash stay above it whenever they were added.
    if (&entry != background) {
        if (background) removeChild(background->container);
        addChildAt(entry.container, 0);
        background = &entry;
    }
    entry.clip->gotoAndStop(label);
}

void TVAnimator::selectAnimation(ClipAndFrameRate& numbers) {
    if (&numbers != animation) {
        if (animation) removeChild(animation->container);
        // With a background at index 0 the numbers go to 1, below a smash already running; without
        // one they take 0 and a later background pushes them up.
        addChildAt(numbers.container, background ? 1 : 0);
        animation = &numbers;
        totalFrames = std::uint32_t(numbers.clip->totalFrames());
    }
    animationTime = 0;
}

// ---- Results ----

void TVAnimator::endScoreDisplay() {
    scoreStep_.disconnect();
    holdStep_.disconnect();
}

void TVAnimator::takeNumbersOff() {
    if (!animation) return;
    removeChild(animation->container);
    animation = nullptr;
}

void TVAnimator::startScore(std::int32_t score, bool golden) {
    // The old clock stops first, or it would go on counting against the new result. Afterwards
    // animation is set, which lets the callers use it unchecked. A code without a label leaves the
    // holder on the frame it had.
    endScoreDisplay();
    ClipAndFrameRate& numbers = golden ? goldNumbers : redNumbers;
    selectAnimation(numbers);
    if (const char* label = resultLabel(score)) (golden ? goldHolder_ : redHolder_)->gotoAndStop(label);
}

void TVAnimator::showScore(std::int32_t score, bool golden) {
    startScore(score, golden);
    animation->clip->gotoAndStop(1);
    animationTime = 0;
    scoreStep_ = tick.connect(this, &TVAnimator::updateScore);
}

void TVAnimator::updateScore(double seconds) {
    animationTime += seconds;
    if (!animation) return;
    const int frame = frameFor(animationTime, animation->frameRate, totalFrames);
    animation->clip->gotoAndStop(frame);
    if (frame < int(totalFrames)) return;
    // The clock and the numbers go before the signal: a listener may call showScore from it, and
    // clearing up afterwards would take that new score away.
    scoreStep_.disconnect();
    takeNumbersOff();
    animationComplete.dispatch();
}

void TVAnimator::showScoreStatic(std::int32_t score, bool golden) {
    startScore(score, golden);
    animation->clip->gotoAndStop("static");
}

void TVAnimator::showScoreStaticTimed(std::int32_t score, bool golden) {
    showScoreStatic(score, golden);
    animationTime = 0;
    holdStep_ = tick.connect(this, &TVAnimator::updateTimedHold);
}

void TVAnimator::updateTimedHold(double seconds) {
    animationTime += seconds;
    // The hold ends on the first tick that reaches the limit: with a limit of 1 s and ticks of 0.4
    // s, the time runs 0.4, 0.8, 1.2 and the third tick ends it.
    if (animationTime < STATIC_TIMED_SECONDS) return;
    holdStep_.disconnect();
    takeNumbersOff();
    animationComplete.dispatch();
}

void TVAnimator::removeScore() {
    endScoreDisplay();
    takeNumbersOff();
}

void TVAnimator::showNothing() { removeScore(); }

// ---- Backgrounds, expression, speed and blackout ----

void TVAnimator::showStatic(const std::string& image) { selectBackground(statics, image); }

void TVAnimator::showDedivivize() { selectBackground(*dedivivize, expression); }

void TVAnimator::setDedivivizeExpression(const std::string& label) {
    if (label == expression) return;
    expression = label;
    dedivivize->clip->gotoAndStop(label);
}

void TVAnimator::setDedivivizeSpeed(std::int32_t speed) {
    // Only the face in use is tinted; the speed is remembered so that switchFace can tint the
    // other one when it takes over.
    bowloSpeed = speed;
    DisplayObject& eye = dedivivize == &dedivivizeBlack ? *blackEye_ : *plainEye_;
    switch (speed) {
        case Constant::SPEED_FAST: eye.setColorTransform(Constant::COLOR_TRANSFORM_BOWLO_RED); break;
        case Constant::SPEED_MEDIUM: eye.setColorTransform(Constant::COLOR_TRANSFORM_BOWLO_GREEN); break;
        case Constant::SPEED_SLOW: eye.setColorTransform(Constant::COLOR_TRANSFORM_BOWLO_BLUE); break;
        default: break;  // the random speed, or any other code, keeps the tint
    }
}

void TVAnimator::switchFace(ClipAndFrameRate& to) {
    if (dedivivize == &to) return;
    // This must come before dedivivize changes, since it asks whether the outgoing face is on
    // screen. With a still picture up nothing visible changes, and the new face appears at the
    // next showDedivivize. The tint comes last because setDedivivizeSpeed colours the face that
    // dedivivize points to.
    if (background == dedivivize) selectBackground(to, expression);
    dedivivize = &to;
    setDedivivizeSpeed(bowloSpeed);
}

void TVAnimator::gotoBlackout() { switchFace(dedivivizeBlack); }

void TVAnimator::restoreFromBlackout() { switchFace(dedivivizePlain); }

// ---- Face animations ----

void TVAnimator::startFaceAnimation(FaceAnimation kind, const std::string& label) {
    faceAnimation_ = kind;
    const bool camera = kind == FaceAnimation::ZOOM_IN || kind == FaceAnimation::ZOOM_OUT;
    if (camera) {
        selectBackground(*dedivivize, expression);
        MovieClip& outer = outerOf(*dedivivize);
        outer.gotoAndStop(label);
        totalFrames = std::uint32_t(outer.totalFrames());
        // The clock starts at the label's own frame, because updateFace counts from the start of
        // the clip: a label on frame 16 at 30 frames a second gives (16 - 1) / 30 = 0.5 s.
        animationTime = (outer.currentFrame() - 1) / dedivivize->frameRate;
    } else {
        selectBackground(*dedivivize, label);
        totalFrames = std::uint32_t(dedivivize->clip->totalFrames());
        animationTime = (dedivivize->clip->currentFrame() - 1) / dedivivize->frameRate;
    }
    // A running face animation is replaced, not stacked: its connection is reused, as a second one
    // would advance the clock twice a tick. The replaced animation signals no completion.
    if (!faceStep_.connected()) faceStep_ = tick.connect(this, &TVAnimator::updateFace);
}

void TVAnimator::bowloZoomIn() { startFaceAnimation(FaceAnimation::ZOOM_IN, "zoomIn"); }
void TVAnimator::bowloZoomOut() { startFaceAnimation(FaceAnimation::ZOOM_OUT, "zoomOut"); }
void TVAnimator::bowloCloseEye() { startFaceAnimation(FaceAnimation::CLOSE_EYE, Constant::BOWLO_FRAME_CLOSING); }
void TVAnimator::bowloOpenEye() { startFaceAnimation(FaceAnimation::OPEN_EYE, Constant::BOWLO_FRAME_CLOSED); }

void TVAnimator::updateFace(double seconds) {
    // Only the plain face animates: a still picture, the blackout or a start
    // in the blackout stops the animation where it is, without a signal.
    if (background != &dedivivizePlain) {
        faceStep_.disconnect();
        return;
    }
    animationTime += seconds;
    const bool camera = faceAnimation_ == FaceAnimation::ZOOM_IN || faceAnimation_ == FaceAnimation::ZOOM_OUT;
    MovieClip& stepped = camera ? outerOf(dedivivizePlain) : *dedivivizePlain.clip;
    const int frame = frameFor(animationTime, dedivivizePlain.frameRate, totalFrames);
    stepped.gotoAndStop(frame);
    const bool last = frame >= int(totalFrames);
    // totalFrames counts the whole clip, so the zooms and the closing end once the playhead has
    // left their label. The last-frame test ends them too when their label runs to the end of the
    // clip, where it would never change. ZOOM_IN then parks on its freeze frame and CLOSE_EYE on
    // the closed eye, while ZOOM_OUT stays where it stopped.
    switch (faceAnimation_) {
        case FaceAnimation::ZOOM_IN:
            if (!last && stepped.currentLabel() == "zoomIn") return;
            stepped.gotoAndStop("freeze");
            break;
        case FaceAnimation::ZOOM_OUT:
            if (!last && stepped.currentLabel() == "zoomOut") return;
            break;
        case FaceAnimation::CLOSE_EYE:
            if (!last && stepped.currentLabel() == Constant::BOWLO_FRAME_CLOSING) return;
            stepped.gotoAndStop(Constant::BOWLO_FRAME_CLOSED);
            break;
        case FaceAnimation::OPEN_EYE:
            if (!last) return;
            selectBackground(*dedivivize, expression);
            break;
    }
    // Disconnected first, so that a listener starting another animation finds no connection and
    // makes a new one that lasts.
    faceStep_.disconnect();
    animationComplete.dispatch();
}

// ---- The smash ----

void TVAnimator::smashTv() {
    addChild(smashOverlay.container);
    smashTotalFrames = std::uint32_t(smashOverlay.clip->totalFrames());
    // A second call during a smash starts it again from frame 1 on the same connection.
    smashTime = 0;
    smashOverlay.clip->gotoAndStop(1);
    if (!smashStep_.connected()) smashStep_ = tick.connect(this, &TVAnimator::updateSmash);
}

void TVAnimator::updateSmash(double seconds) {
    smashTime += seconds;
    const int frame = frameFor(smashTime, smashOverlay.frameRate, smashTotalFrames);
    smashOverlay.clip->gotoAndStop(frame);
    if (frame < int(smashTotalFrames)) return;
    smashStep_.disconnect();
    // By now the overlay may have been taken off from outside; it is removed only while it is
    // still a child of this screen.
    if (smashOverlay.container->parent() == this) removeChild(smashOverlay.container);
}

// ---- The two screens ----

TVAnimatorRight::TVAnimatorRight(Signal<double>& tick)
    : TVAnimator(tick, {"ShotScoreRight", "ShotScoreGoldenRight", "TVImagesRight", "DedivivizeTVRight",
                        "DedivivizeTVRightBlackout", "TVSmashed", false}) {}

TVAnimatorLeft::TVAnimatorLeft(Signal<double>& tick)
    : TVAnimator(tick, {"ShotScoreLeft", "ShotScoreGoldenLeft", "TVImagesLeft", "DedivivizeTVLeft",
                        "DedivivizeTVLeftBlackout", "TVSmashed", true}) {}

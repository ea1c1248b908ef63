#pragma once

#include <memory>
#include <string>
#include <vector>

#include "art/SymbolLibrary.hpp"
#include "platform/app/Error.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

// Helpers for drawing symbols in code: clips whose frames are drawn by a
// function of the frame number, named child instances that persist across
// frames, frame labels, and look-ups that name what is missing.
class SymbolKit {
public:

// What a symbol is called in error messages.
static std::string describe(const DisplayObject& o) {
    if (auto* clip = dynamic_cast<const MovieClip*>(&o); clip && !clip->symbolName.empty()) return clip->symbolName;
    return o.name().empty() ? std::string("an unnamed symbol") : o.name();
}

// A clip of `totalFrames` frames; `drawFrame(clip, k)` draws frame k (it may
// clear and redraw the clip's graphics and set its named children).
static std::unique_ptr<MovieClip> clip(const std::string& symbolName, int totalFrames, MovieClip::FrameFunction drawFrame,
                                       std::vector<FrameLabel> labels = {}) {
    auto c = std::make_unique<MovieClip>(totalFrames, MovieClip::FrameFunction{}, std::move(labels));
    c->symbolName = symbolName;
    c->setFrameFunction(std::move(drawFrame));
    return c;
}

// Adds `part` as a named child instance owned by `parent`.
template <typename T>
static T& part(DisplayObjectContainer& parent, const std::string& instanceName, std::unique_ptr<T> object) {
    return *parent.addOwnedChild(std::move(object), instanceName);
}

// Adds a fresh instance of a registered symbol as a named, owned child.
static DisplayObject& instance(DisplayObjectContainer& parent, const std::string& className,
                               const std::string& instanceName) {
    return part(parent, instanceName, SymbolLibrary::create(className));
}
static MovieClip& clipInstance(DisplayObjectContainer& parent, const std::string& className,
                               const std::string& instanceName) {
    return part(parent, instanceName, SymbolLibrary::createClip(className));
}

// The named child of `parent`, of kind T; throws an Error naming the child
// and the symbol when it is missing or of another kind.
template <typename T = DisplayObject>
static T& child(const DisplayObjectContainer& parent, const std::string& instanceName) {
    DisplayObject* o = parent.getChildByName(instanceName);
    if (!o) throw Error("Symbol " + describe(parent) + " has no child \"" + instanceName + "\"");
    T* t = dynamic_cast<T*>(o);
    if (!t) throw Error("Child \"" + instanceName + "\" of " + describe(parent) + " is not of the kind the code asks for");
    return *t;
}

// A text field as art draws it.
static std::unique_ptr<TextField> text(const std::string& content, double size, std::uint32_t colour,
                                       TextAlign align = TextAlign::LEFT, bool bold = false, double width = 0) {
    auto t = std::make_unique<TextField>();
    t->setText(content);
    t->setSize(size);
    t->setTextColor(colour);
    t->setAlign(align);
    t->setBold(bold);
    t->setWidth(width);
    return t;
}

// A value eased between two others over frames `from`..`to` of a clip
// (before `from` it is `a`, after `to` it is `b`).
static double between(int frame, int from, int to, double a, double b) {
    if (frame <= from || to <= from) return frame <= from ? a : b;
    if (frame >= to) return b;
    return a + (b - a) * double(frame - from) / double(to - from);
}

};

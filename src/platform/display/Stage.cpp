/*
 * Turns raw pointer positions into events on display objects. The pointer handlers go through
 * pointTo, which records the position, finds the topmost target by walking the tree and tells the
 * objects left behind; the handler then sends its own event. Listeners run during each send, so
 * targets needed afterwards are held as Ref, which yields null once the object's life token has
 * expired.
 */
#include "platform/display/Stage.hpp"

#include <vector>

namespace {
// A hit with a null target struck something that takes no input itself; the nearest ancestor that
// can takes it instead.
struct Hit {
    bool hit = false;
    DisplayObject* target = nullptr;
};

Hit hitTest(DisplayObject& o, const Matrix& parentMatrix, Point global) {
    if (!o.visible()) return {};
    auto* cont = o.asContainer();
    bool enabled = o.mouseEnabled() && o.isInteractive();
    if (cont && !o.mouseEnabled() && !cont->mouseChildren()) return {};
    Matrix m = parentMatrix * o.transformMatrix();
    Point local = m.inverted().transformPoint(global);
    if (o.scrollRect() && !o.scrollRect()->containsPoint(local.x, local.y)) return {};
    if (cont) {
        const auto& kids = cont->children();
        // Goes from last child to first, so the later child wins where two overlap.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            Hit h = hitTest(**it, m, global);
            if (!h.hit) continue;
            // With mouseChildren off, a hit on a child counts as a hit on the container.
            if (h.target && cont->mouseChildren()) return h;
            return {true, enabled ? &o : nullptr};
        }
    }
    // With its input off, an object's own drawing lets the pointer through to what lies beneath.
    if (o.mouseEnabled() && o.hasContent() && o.hitTestContent(local.x, local.y))
        return {true, enabled ? &o : nullptr};
    return {};
}

std::vector<DisplayObject*> chain(DisplayObject* o) {
    std::vector<DisplayObject*> v;
    for (; o; o = o->parent()) v.push_back(o);
    return v;
}
}  // namespace

DisplayObject* Stage::hitTarget(double x, double y) {
    Hit h = hitTest(*this, Matrix{}, {x, y});
    return h.target ? h.target : this;
}

void Stage::send(DisplayObject* target, const std::string& type, bool bubbles, double delta) {
    if (!target) return;
    MouseEvent e(type, bubbles, mouseX_, mouseY_);
    e.delta = delta;
    target->dispatchEvent(e);
}

void Stage::moveOver(DisplayObject* target) {
    DisplayObject* old = over_.get();
    if (old == target) return;
    // Set before any event goes out, so a listener that moves the pointer again starts from the
    // new target.
    over_.set(target);
    if (!old || old->stage() != this) return;
    // Listeners may take objects away or destroy them; each is checked before it hears.
    std::vector<Ref> oldChain;
    for (DisplayObject* o : chain(old)) {
        oldChain.emplace_back();
        oldChain.back().set(o);
    }
    auto newChain = chain(target);
    send(old, MouseEvent::MOUSE_OUT, true);
    // Roll-out reaches each object the pointer has left, from the old target up.
    for (const Ref& r : oldChain) {
        bool stillIn = false;
        for (DisplayObject* n : newChain) stillIn = stillIn || n == r.object;
        // Going from a button to the panel holding it, the button hears roll-out, and the walk
        // stops at the panel because the new chain includes it.
        if (stillIn) break;
        DisplayObject* o = r.get();
        if (o && o->stage() == this) send(o, MouseEvent::ROLL_OUT, false);
    }
}

Stage::Ref Stage::pointTo(double x, double y, bool over) {
    // Stored before moveOver, so the out events carry the new position.
    mouseX_ = x;
    mouseY_ = y;
    mouseOver_ = over;
    Ref target;
    target.set(hitTarget(x, y));
    moveOver(target.get());
    return target;
}

void Stage::handlePointerDown(double x, double y, bool touch) {
    Ref target = pointTo(x, y, true);
    pressed_ = target;
    send(target.get(), MouseEvent::MOUSE_DOWN, true);
}

void Stage::handlePointerUp(double x, double y, bool touch) {
    Ref target = pointTo(x, y, !touch);
    DisplayObject* pressed = pressed_.get();
    pressed_.set(nullptr);
    // Compared before mouse-up goes out; the target is fetched again for the click, so one
    // destroyed by a mouse-up listener gets none.
    bool sameTarget = pressed && pressed == target.get();
    send(target.get(), MouseEvent::MOUSE_UP, true);
    if (sameTarget) send(target.get(), MouseEvent::CLICK, true);
    // A lifted finger leaves whatever it was over.
    if (touch) moveOver(nullptr);
}

void Stage::handlePointerMove(double x, double y, bool touch) { pointTo(x, y, true); }

void Stage::handleWheel(double x, double y, double notches) {
    send(pointTo(x, y, true).get(), MouseEvent::MOUSE_WHEEL, true, notches);
}

Cursor Stage::cursor() {
    if (!mouseOver_) return Cursor::Arrow;
    // Searches afresh on each call, so the cursor follows objects that move under a still pointer.
    for (DisplayObject* o = hitTarget(mouseX_, mouseY_); o; o = o->parent())
        if (o->buttonMode()) return Cursor::Hand;
    return Cursor::Arrow;
}

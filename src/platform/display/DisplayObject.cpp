/*
 * Implements the node of the display tree: its place among its ancestors, its bounds and its
 * pointer listeners. Coordinates are worked out on demand by walking the parent_ links, so nothing
 * has to be refreshed when an ancestor moves. Listeners sit in shared entries with an alive flag;
 * a dispatch copies the entry pointers first, then checks that flag and each object's life token
 * before every call, so listeners may change the tree or the lists while it runs.
 */
#include "platform/display/DisplayObject.hpp"

#include <cmath>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"

namespace {
std::uint64_t g_nextRenderId = 0;
// Incremented before use, so the first id is 1 and 0 is free to mean "not found" in findListener.
std::uint64_t g_nextListenerId = 0;
std::size_t g_alive = 0;
}  // namespace

std::uint64_t nextRenderId() { return ++g_nextRenderId; }

DisplayObject::DisplayObject() : renderId_(nextRenderId()), life_(std::make_shared<Life>(this)) { ++g_alive; }

DisplayObject::~DisplayObject() {
    --g_alive;
    // A dispatch under way holds the entries; none of them may run any more.
    for (auto& [type, entries] : listeners_)
        for (auto& e : entries) e->alive = false;
    if (parent_) parent_->detach(this);
}

std::size_t DisplayObject::alive() { return g_alive; }

// Only the topmost ancestor is tested: a tree that hangs from no stage gives null.
Stage* DisplayObject::stage() const {
    const DisplayObject* r = root();
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(r));
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Matrix DisplayObject::transformMatrix() const {
    Matrix m;
    // The order matters: the scroll offset is taken off in own units, before scaling. With
    // scrollRect x 10, scaleX 2 and x 100, the local point 15 becomes 5, then 10, then 110 in the
    // parent.
    if (scrollRect_) m.translate(-scrollRect_->x, -scrollRect_->y);
    m.scale(scaleX_, scaleY_);
    if (rotation_ != 0) m.rotate(rotation_ * M_PI / 180.0);
    m.translate(x_, y_);
    return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = transformMatrix();
    // Each parent's matrix goes on the left, so the object's own transform is applied first and
    // the topmost ancestor's last.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->transformMatrix() * m;
    return m;
}

namespace {
// Bounds of the object's drawing and visible children, in its own coordinates.
BoundsBuilder localBounds(const DisplayObject& o) {
    BoundsBuilder b;
    if (o.hasContent()) {
        Rectangle c = o.contentBounds();
        // An all-zero rectangle counts as no drawing; adding it would stretch the bounds to the
        // origin.
        if (c.width > 0 || c.height > 0 || c.x != 0 || c.y != 0) b.add(c);
    }
    if (auto* cont = o.asContainer()) {
        for (DisplayObject* child : cont->children()) {
            if (!child->visible()) continue;
            BoundsBuilder cb = localBounds(*child);
            if (cb.empty) continue;
            b.add(child->transformMatrix().transformRect(cb.rect()));
        }
    }
    // The window clips the children as well as the own drawing, so it comes last; when nothing is
    // left inside it, the bounds are empty and the parent skips this object.
    if (o.scrollRect() && !b.empty) {
        Rectangle clipped = b.rect().intersection(*o.scrollRect());
        b = {};
        if (!clipped.isEmpty()) b.add(clipped);
    }
    return b;
}
}  // namespace

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    BoundsBuilder b = localBounds(*this);
    if (b.empty) return {};
    if (!targetSpace || targetSpace == this) return b.rect();
    // Goes up from this object to the topmost ancestor, then down into targetSpace, which gives
    // meaningful results only when both share that ancestor.
    Matrix m = targetSpace->concatenatedMatrix().inverted() * concatenatedMatrix();
    return m.transformRect(b.rect());
}

DisplayObject::ListenerId DisplayObject::findListener(const std::string& type, const void* object,
                                                       const MemberKey& member) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return 0;
    for (auto& e : it->second)
        if (e->object == object && e->member == member) return e->id;
    return 0;
}

DisplayObject::ListenerId DisplayObject::insertListener(const std::string& type, Listener fn, const void* object,
                                                         const MemberKey& member) {
    auto e = std::make_shared<ListenerEntry>(ListenerEntry{++g_nextListenerId, std::move(fn), object, member});
    listeners_[type].push_back(e);
    return e->id;
}

// No lookup is made here, so adding the same function twice makes two entries, each removed by its
// own id.
DisplayObject::ListenerId DisplayObject::addEventListener(const std::string& type, Listener listener) {
    return insertListener(type, std::move(listener), nullptr, MemberKey{});
}

bool DisplayObject::removeEventListener(const std::string& type, ListenerId id) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return false;
    auto& v = it->second;
    for (auto i = v.begin(); i != v.end(); ++i) {
        if ((*i)->id == id) {
            (*i)->alive = false;
            // The flag is cleared before the erase, as a running dispatch may hold its own pointer
            // to this entry and would otherwise still call it.
            v.erase(i);
            return true;
        }
    }
    return false;
}

// A Connection knows only the id, not the event type, so every list is searched.
void DisplayObject::removeListenerById(ListenerId id) {
    for (auto& [type, entries] : listeners_) {
        for (auto i = entries.begin(); i != entries.end(); ++i) {
            if ((*i)->id == id) {
                (*i)->alive = false;
                entries.erase(i);
                return;
            }
        }
    }
}

bool DisplayObject::hasListenerId(ListenerId id) const {
    for (auto& [type, entries] : listeners_)
        for (auto& e : entries)
            if (e->id == id) return true;
    return false;
}

bool DisplayObject::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    // Removing the last listener leaves an empty list under its type, so finding the key is not
    // enough.
    return it != listeners_.end() && !it->second.empty();
}

bool DisplayObject::dispatchEvent(MouseEvent& event) {
    struct Stop {
        DisplayObject* object;
        std::weak_ptr<void> life;
        std::vector<std::shared_ptr<ListenerEntry>> listeners;
    };
    // The path and each object's listeners are fixed when the event begins:
    // what is added meanwhile waits for the next event. The entries are held
    // so that a listener that removes itself or destroys its object finishes
    // safely; what is removed is skipped.
    std::vector<Stop> path;
    for (DisplayObject* o = this; o; o = event.bubbles ? o->parent_ : nullptr) {
        auto it = o->listeners_.find(event.type);
        path.push_back({o, o->life_, it == o->listeners_.end() ? decltype(Stop::listeners){} : it->second});
    }
    event.target = this;
    for (auto& stop : path) {
        // An earlier listener may have destroyed this object; its pointer must not be used before
        // this check.
        if (stop.life.expired()) continue;
        event.currentTarget = stop.object;
        Point local = stop.object->globalToLocal({event.stageX, event.stageY});
        event.localX = local.x;
        event.localY = local.y;
        for (auto& l : stop.listeners) {
            if (stop.life.expired()) break;
            if (!l->alive) continue;
            l->fn(event);
            // Ends only this object's list; the walk up the ancestors goes on unless
            // propagationStopped is set too.
            if (event.immediateStopped) break;
        }
        // Tested after the inner loop, so the object's remaining listeners still run when one of
        // them stops propagation.
        if (event.propagationStopped) break;
    }
    event.currentTarget = nullptr;
    return !event.propagationStopped;
}

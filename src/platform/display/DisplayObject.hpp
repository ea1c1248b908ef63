#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/Signal.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/ColorTransform.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/MouseEvent.hpp"

class DisplayObjectContainer;
class Stage;
typedef struct _cairo cairo_t;

// A node of the display list. Owners own their objects; a container only
// points at its children, and an object that is destroyed leaves its parent.
class DisplayObject {
public:
    using Listener = std::function<void(MouseEvent&)>;
    using ListenerId = std::uint64_t;

    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // Position: virtual so that a picture placed by its registration point can
    // report that point instead of its corner.
    virtual double x() const { return x_; }
    virtual double y() const { return y_; }
    virtual void setX(double v) { x_ = v; }
    virtual void setY(double v) { y_ = v; }

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { scaleX_ = v; }
    void setScaleY(double v) { scaleY_ = v; }
    double rotation() const { return rotation_; }  // degrees
    void setRotation(double degrees) { rotation_ = degrees; }
    double alpha() const { return alpha_; }
    void setAlpha(double v) { alpha_ = v; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct) { colorTransform_ = ct; }
    const std::vector<ColorMatrixFilter>& filters() const { return filters_; }
    void setFilters(std::vector<ColorMatrixFilter> f) {
        filters_ = std::move(f);
        ++filterVersion_;
    }
    std::uint64_t filterVersion() const { return filterVersion_; }

    // Pointer input for this object itself; for its children see mouseChildren.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    // A button: the pointer shows a hand over it and its children.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }

    // A window onto the object: only this rectangle of its own coordinates
    // shows, at the object's origin, and only it takes pointer input.
    const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rectangle> r) { scrollRect_ = r; }

    // A hint that the object and its children change rarely: the renderer
    // then keeps the whole subtree as one picture.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }

    DisplayObjectContainer* parent() const { return parent_; }
    // The stage this object is on, or null.
    Stage* stage() const;
    const DisplayObject* root() const;

    // From this object's coordinates into its parent's (scroll window included).
    Matrix transformMatrix() const;
    // From this object's coordinates to the stage's (or the topmost ancestor's).
    Matrix concatenatedMatrix() const;

    Point localToGlobal(Point p) const { return concatenatedMatrix().transformPoint(p); }
    Point globalToLocal(Point p) const { return concatenatedMatrix().inverted().transformPoint(p); }

    // The rectangle around everything this object draws (itself and its visible
    // children), in the coordinates of `targetSpace` (null: this object's own).
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    Rectangle getBounds(const DisplayObject& targetSpace) const { return getBounds(&targetSpace); }

    // Own drawing (not children), in own coordinates; empty when none.
    virtual Rectangle contentBounds() const { return {}; }
    virtual bool hasContent() const { return false; }
    // Changes whenever the own drawing does.
    virtual std::uint64_t contentVersion() const { return 0; }
    // A hash of what the own drawing shows: objects that draw alike have the
    // same key, and a drawing that comes back to an earlier look gets its
    // earlier key again. Render caches keep pictures by it.
    virtual std::uint64_t contentKey() const { return renderId_ << 20 ^ contentVersion(); }
    virtual bool hitTestContent(double localX, double localY) const { return false; }
    // Whether the object itself can be the target of pointer events.
    virtual bool isInteractive() const { return false; }
    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }

    // Pointer-event listeners, kept by the rules of a Signal: in the order
    // added; a member listener already present is not added twice; one added
    // during a dispatch is first called by the next; one removed during a
    // dispatch (by remove, by its connection, or with the object listened to)
    // is not called later in it, even if added back.
    ListenerId addEventListener(const std::string& type, Listener listener);
    template <typename T>
    ListenerId addEventListener(const std::string& type, T* object, void (T::*member)(MouseEvent&)) {
        if (auto id = findListener(type, object, keyOf(member))) return id;
        return insertListener(type, [object, member](MouseEvent& e) { (object->*member)(e); }, object, keyOf(member));
    }
    bool removeEventListener(const std::string& type, ListenerId id);
    template <typename T>
    bool removeEventListener(const std::string& type, T* object, void (T::*member)(MouseEvent&)) {
        ListenerId id = findListener(type, object, keyOf(member));
        return id && removeEventListener(type, id);
    }
    bool hasEventListener(const std::string& type) const;
    // The same listeners, held by the Connection returned: destroying it
    // removes the listener, so an object that listens to another for its
    // whole life keeps the connection as a member.
    [[nodiscard]] Connection connect(const std::string& type, Listener listener) {
        return Connection(life_, addEventListener(type, std::move(listener)));
    }
    template <typename T>
    [[nodiscard]] Connection connect(const std::string& type, T* object, void (T::*member)(MouseEvent&)) {
        return Connection(life_, addEventListener(type, object, member));
    }

    // Sends the event to this object and, when it bubbles, up to its ancestors.
    // The ancestors and their listeners are those of the moment the dispatch
    // began, less any listener removed and any object destroyed meanwhile; a
    // stopped propagation ends it. Returns false when stopped.
    bool dispatchEvent(MouseEvent& event);

    // An id unique among display objects and bitmaps, for render caches.
    std::uint64_t renderId() const { return renderId_; }
    // Tells whether the object still exists.
    std::weak_ptr<void> lifeToken() const { return life_; }
    // Display objects in existence, for the checks that nothing piles up.
    static std::size_t alive();

protected:
    // Paints the own drawing onto `cr` in own coordinates. Cairo is the
    // platform's own: only its rasteriser calls this.
    virtual void paintContent(cairo_t* cr, bool smoothing) const {}

private:
    friend class DisplayObjectContainer;
    friend class CairoRasteriser;
    // Lives exactly as long as the object: the life token, and what the
    // object's connections remove their listeners through.
    struct Life final : ConnectionSource {
        DisplayObject* object;
        explicit Life(DisplayObject* o) : object(o) {}
        void disconnect(std::uint64_t id) override { object->removeListenerById(id); }
        bool isConnected(std::uint64_t id) const override { return object->hasListenerId(id); }
    };
    void removeListenerById(ListenerId id);
    bool hasListenerId(ListenerId id) const;
    using MemberKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct ListenerEntry {
        ListenerId id;
        Listener fn;
        const void* object;
        MemberKey member;
        bool alive = true;  // a dispatch under way skips it once removed
    };
    template <typename M>
    static MemberKey keyOf(M member) {
        static_assert(sizeof(M) <= sizeof(MemberKey), "member pointer too large");
        MemberKey k{};
        std::memcpy(k.data(), &member, sizeof(M));
        return k;
    }
    ListenerId findListener(const std::string& type, const void* object, const MemberKey& member) const;
    ListenerId insertListener(const std::string& type, Listener fn, const void* object, const MemberKey& member);

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true, mouseEnabled_ = true, cacheAsBitmap_ = false, buttonMode_ = false;
    std::string name_;
    ColorTransform colorTransform_;
    std::vector<ColorMatrixFilter> filters_;
    std::uint64_t filterVersion_ = 0;
    std::optional<Rectangle> scrollRect_;
    DisplayObjectContainer* parent_ = nullptr;
    std::map<std::string, std::vector<std::shared_ptr<ListenerEntry>>> listeners_;
    std::uint64_t renderId_;
    std::shared_ptr<Life> life_;
};

// Ids shared by display objects and bitmaps, never used twice.
std::uint64_t nextRenderId();

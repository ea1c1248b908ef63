#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.hpp"

// A display object with children, drawn from the bottom (index 0) up. The
// container does not own its children, except those given to it with
// `addOwnedChild`.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    // Puts the child on top. A child of another container leaves it first.
    DisplayObject* addChild(DisplayObject* child);
    // Puts the child at `index`, moving the children from there up by one. A
    // child already in this container is first taken out and then inserted so
    // that it ends at `index` (worked out before it was taken out; an index
    // past the end puts it on top). Throws for an index outside 0..numChildren.
    DisplayObject* addChildAt(DisplayObject* child, int index);
    // Throws when the object is not a child of this container.
    DisplayObject* removeChild(DisplayObject* child);
    DisplayObject* removeChildAt(int index);
    void removeChildren();
    int getChildIndex(const DisplayObject* child) const;  // throws when not a child
    void setChildIndex(DisplayObject* child, int index);
    DisplayObject* getChildAt(int index) const;
    // The first child with this name, or null.
    DisplayObject* getChildByName(const std::string& name) const;
    int numChildren() const { return static_cast<int>(children_.size()); }
    // True for the container itself and for anything beneath it.
    bool contains(const DisplayObject* object) const;
    const std::vector<DisplayObject*>& children() const { return children_; }

    // Pointer input for the children: off makes the container take their hits.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    // Keeps the object alive as long as this container and adds it as a child.
    template <typename T>
    T* addOwnedChild(std::unique_ptr<T> child, const std::string& name = {}) {
        T* raw = child.get();
        if (!name.empty()) raw->setName(name);
        owned_.push_back(std::move(child));
        addChild(raw);
        return raw;
    }

    bool isInteractive() const override { return true; }
    DisplayObjectContainer* asContainer() override { return this; }
    const DisplayObjectContainer* asContainer() const override { return this; }

private:
    friend class DisplayObject;
    void detach(DisplayObject* child);

    std::vector<DisplayObject*> children_;
    std::vector<std::unique_ptr<DisplayObject>> owned_;
    bool mouseChildren_ = true;
};

// Code that reaches Sprite and Shape through this header goes on building.
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"

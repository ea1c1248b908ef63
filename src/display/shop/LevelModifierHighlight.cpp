/*
 * Builds a shop tile from a library symbol and shows one of three looks by setting the alpha of
 * two overlay children. Each look change goes through setLook, which also records the look that
 * the click handler checks. Mouse down, up and click are all stopped here, and a click is passed
 * on as a signal only while the tile is offered.
 */
#include "display/shop/LevelModifierHighlight.hpp"

#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "platform/app/Error.hpp"

LevelModifierHighlight::LevelModifierHighlight() {
    std::unique_ptr<DisplayObject> tile = SymbolLibrary::create("LevelModHighlight");
    // Taken before the tile is moved into the child list; the object itself stays put, so the
    // pointer remains usable afterwards.
    DisplayObjectContainer* container = tile->asContainer();
    if (container == nullptr) throw Error("Symbol \"LevelModHighlight\" has no children");
    // The tile as a whole is what is clicked.
    container->setMouseChildren(false);
    addOwnedChild(std::move(tile));
    dim_ = &SymbolKit::child(*container, "dim");
    light_ = &SymbolKit::child(*container, "light");
    down_ = connect(MouseEvent::MOUSE_DOWN, this, &LevelModifierHighlight::stop);
    up_ = connect(MouseEvent::MOUSE_UP, this, &LevelModifierHighlight::stop);
    click_ = connect(MouseEvent::CLICK, this, &LevelModifierHighlight::clicked);
    setLook(Look::offered);
}

void LevelModifierHighlight::hide() { setLook(Look::offered); }

void LevelModifierHighlight::highlight() { setLook(Look::active); }

void LevelModifierHighlight::disable() { setLook(Look::dimmed); }

void LevelModifierHighlight::setLook(Look look) {
    look_ = look;
    dim_->setAlpha(look == Look::dimmed ? 1 : 0);
    light_->setAlpha(look == Look::active ? 1 : 0);
    // Only an offered tile answers a click.
    setButtonMode(look == Look::offered);
}

void LevelModifierHighlight::stop(MouseEvent& event) { event.stopPropagation(); }

void LevelModifierHighlight::clicked(MouseEvent& event) {
    event.stopPropagation();
    if (look_ == Look::offered) click.dispatch();
}

/*
 * Builds the face from a named symbol, then keeps pointers to its "highlight" and "coins"
 * children, through which the mouse handlers and setCoins work.
 */
#include "display/shop/CoinsFaceButton.hpp"

#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "display/shop/formatCoins.hpp"
#include "platform/app/Error.hpp"
#include "platform/display/TextField.hpp"

CoinsFaceButton::CoinsFaceButton(const std::string& symbolName) {
    std::unique_ptr<DisplayObject> face = SymbolLibrary::create(symbolName);
    DisplayObjectContainer* container = face->asContainer();
    // The face must hold children, since both parts are looked up inside it; a plain symbol is
    // refused here before anything is attached.
    if (container == nullptr) throw Error("Symbol \"" + symbolName + "\" has no children");
    face_ = addOwnedChild(std::move(face))->asContainer();
    highlight_ = &SymbolKit::child(*container, "highlight");
    coins_ = &SymbolKit::child<TextField>(*container, "coins");
    highlight_->setVisible(false);
    down_ = connect(MouseEvent::MOUSE_DOWN, this, &CoinsFaceButton::pressed);
    up_ = connect(MouseEvent::MOUSE_UP, this, &CoinsFaceButton::released);
    // Leaving the face counts as a release, so the highlight does not stay lit when the pointer is
    // let go elsewhere.
    rollOut_ = connect(MouseEvent::ROLL_OUT, this, &CoinsFaceButton::released);
}

void CoinsFaceButton::setCoins(std::int32_t coins) { coins_->setText(formatCoins(coins)); }

const std::string& CoinsFaceButton::coinsText() const { return coins_->text(); }

void CoinsFaceButton::pressed(MouseEvent&) { highlight_->setVisible(true); }

void CoinsFaceButton::released(MouseEvent&) { highlight_->setVisible(false); }

#pragma once

#include "display/shop/CoinsFaceButton.hpp"

// The balance face of the level-modifier shop.
class CoinsBalanceButton : public CoinsFaceButton {
public:
    CoinsBalanceButton();
};

/*
 * Picks the "CoinsBalanceBtn" symbol as the face that CoinsFaceButton builds and drives.
 */
#include "display/shop/CoinsBalanceButton.hpp"

CoinsBalanceButton::CoinsBalanceButton() : CoinsFaceButton("CoinsBalanceBtn") {}

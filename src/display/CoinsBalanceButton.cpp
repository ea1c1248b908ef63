/*
 * Gives the shared coin button behaviour of its base class the "CoinsBalanceBtn" symbol name.
 */
#include "display/CoinsBalanceButton.hpp"

CoinsBalanceButton::CoinsBalanceButton() : CoinsFaceButton("CoinsBalanceBtn") {}

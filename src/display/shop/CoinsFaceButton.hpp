#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/Connection.hpp"

#include <cstdint>
#include <memory>
#include <string>

class TextField;

// A face drawn by an editor symbol that shows a coin balance in its text
// field "coins" and its picture "highlight" while the pointer is pressed on
// it. It has no click action of its own.
class CoinsFaceButton : public Sprite {
public:
    // Writes the balance in the device's whole-number format.
    void setCoins(std::int32_t coins);
    const std::string& coinsText() const;

    DisplayObject& highlight() const { return *highlight_; }

protected:
    explicit CoinsFaceButton(const std::string& symbolName);

private:
    void pressed(MouseEvent& event);
    void released(MouseEvent& event);

    DisplayObjectContainer* face_ = nullptr;
    DisplayObject* highlight_ = nullptr;
    TextField* coins_ = nullptr;
    Connection down_;
    Connection up_;
    Connection rollOut_;
};

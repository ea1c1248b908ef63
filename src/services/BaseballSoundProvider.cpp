#include "services/BaseballSoundProvider.hpp"

#include "platform/app/Random.hpp"

#include <utility>

BaseballSoundProvider::BaseballSoundProvider(Random& random)
    : sounds{"BaseballCottoncandy", "BaseballOrgan", "BaseballPeanuts", "BaseballTrumpets", "BaseballHotDog"},
      random_(random) {}

std::string BaseballSoundProvider::getSound() {
    if (length < 1 || length > static_cast<int>(sounds.size())) length = static_cast<int>(sounds.size());
    // A source that strays out of [0, 1) still draws one of the sounds left.
    const double scaled = random_.next() * length;
    int i = 0;
    if (scaled >= length) i = length - 1;
    else if (scaled > 0) i = static_cast<int>(scaled);

    std::string sound = sounds[i];
    length -= 1;
    if (length == 0) {
        length = static_cast<int>(sounds.size());
    } else {
        // The drawn sound goes behind those not yet drawn.
        std::swap(sounds[i], sounds[length]);
    }
    return sound;
}

/*
 * Stacks a second card back on the first and scales both together.
 */
#include "chan/deal/GMChanCardDealRoot.h"

#include "chan/GMCard.h"

namespace vedo {

GMChanCardDealRoot::GMChanCardDealRoot() : Sprite(frameOf(kCardBack)) {
    addAt(Sprite::create(frame()), {29, 94});
    setScale(kScale);
}

}  // namespace vedo

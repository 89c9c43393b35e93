#pragma once

#include "ui/widgets/GMImageViewFrame.h"

namespace vedo {

/// What the kinds of tab share: open or closed, an index, and a value for the owner. Closed at first.
class Tab : public GMImageViewFrame {
public:
    Tab() { setTouchable(true); }

    void Open() { turn(false); }
    void Close() { turn(true); }
    bool IsOpen() const { return !isClose; }
    bool getIsClose() const { return isClose; }
    /// Leaves the look as it is.
    void setIsClose(bool closed) { isClose = closed; }

    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    int getGMValue() const { return GMValue; }
    virtual void setGMValue(int value) { GMValue = value; }

protected:
    virtual void showLook(bool closed) = 0;

private:
    void turn(bool closed) {
        showLook(closed);
        isClose = closed;
    }

    bool isClose = true;
    int index_ = 0;
    int GMValue = 0;
};

}  // namespace vedo

#pragma once

#include "ui/widgets/GMImageViewFrame.h"

namespace vedo {

/// What the kinds of tab share: open or closed, an index, and a value for the owner. Closed at first.
class Tab : public GMImageViewFrame {
public:
    Tab() { setTouchable(true); }

    void Open() { turn(false); }
    void Close() { turn(true); }
    bool IsOpen() const { return !closed_; }
    bool getIsClose() const { return closed_; }
    /// Leaves the look as it is.
    void setIsClose(bool closed) { closed_ = closed; }

    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    int getGMValue() const { return value_; }
    virtual void setGMValue(int value) { value_ = value; }

protected:
    virtual void showLook(bool closed) = 0;

private:
    void turn(bool closed) {
        showLook(closed);
        closed_ = closed;
    }

    bool closed_ = true;
    int index_ = 0;
    int value_ = 0;
};

}  // namespace vedo

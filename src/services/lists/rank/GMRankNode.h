#pragma once

#include <cstdint>
#include <string>

#include "ui/Layout.h"

namespace vedo {

/// One place of a ranking: a name and an amount.
class GMRankNode : public GMImageViewFrame {
public:
    void setValues(const std::string& name, std::int64_t value);
    void setColorValue(Color color) { value_->setTextColor(color); }

protected:
    using GMImageViewFrame::GMImageViewFrame;
    void addLabels(Vec2 nameAt, Vec2 valueAt, Vec2 valueAnchor);

private:
    engine::Label* name_ = nullptr;
    engine::Label* value_ = nullptr;
};

/// The medal box of one of the first three.
class GMRankNodeBig : public GMRankNode {
public:
    explicit GMRankNodeBig(const Art& medal);
};

/// A row of the list below the medals.
class GMRankNodeSmall : public GMRankNode {
public:
    static Ref<GMRankNodeSmall> create(int rank, bool gold) {
        return engine::create<GMRankNodeSmall>(rank, gold);
    }
    bool init(int rank, bool gold);
};

}  // namespace vedo

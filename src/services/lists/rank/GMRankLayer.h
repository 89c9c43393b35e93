#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Layout.h"

namespace vedo {

class GMRankNode;

/// One ranking: three medal boxes, and a list of the ranks from 4 on. It spins until it is loaded.
class GMRankLayer : public engine::Node {
public:
    struct GMRankData {
        std::string username{};
        std::int64_t value = 0;
    };

    bool init();

    void loadDatas(const std::vector<GMRankData>& entries, bool gold);
    /// Sample rankings in gold and in chips, for work on the layout.
    void testDatas1();
    void testDatas2();

private:
    engine::ListView* list_ = nullptr;
    std::vector<GMRankNode*> rows_;
    GMWaitNode* spinner_ = nullptr;
};

}  // namespace vedo

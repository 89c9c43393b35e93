#pragma once

#include <cstdint>
#include <string>

#include "wallet/OfferTile.h"

namespace vedo {

/// One offer to top up by SMS. Its button hands the text to the phone.
class GMZudevizItemSKS : public OfferTile {
public:
    struct SKS_DATA {
        /// What the SMS costs.
        std::int64_t amount = 0;
        /// The gold that it buys.
        std::int64_t quan = 0;
        std::string body{};
        std::string number{};
        int providerId = 0;
        std::string name{};
    };

    bool init();

    void refreshWithValue(SKS_DATA form);
    void onProcess() const;

    const SKS_DATA& getSKS_DATA() const { return form_; }
    /// Leaves the labels as they are.
    void setSKS_DATA(SKS_DATA form) { form_ = std::move(form); }

private:
    SKS_DATA form_;
    engine::Label* cost_ = nullptr;
    engine::Label* gold_ = nullptr;
    engine::Label* body_ = nullptr;
    engine::Label* number_ = nullptr;
};

}  // namespace vedo

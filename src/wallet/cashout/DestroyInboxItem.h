#pragma once

#include <array>
#include <string>

#include "wallet/cashout/DebugDorovuUI.h"

namespace vedo {

/// A row of the cash-out history, or its heading: five columns, as high as the tallest of them.
class DebugDorovuUI::DestroyInboxItem : public GMImageViewFrame {
public:
    static constexpr std::size_t kColumns = 5;
    /// The status of a request whose reward is handed out. Those below it still wait.
    static constexpr int kPaid = 2;

    bool init();

    void refreshWithStringData(const std::array<std::string, kColumns>& texts,
                               const std::array<Color, kColumns>& colors, bool bold);
    void refreshwithInboxData(DestroyInboxValue request);
    const DestroyInboxValue& getDestroyInboxValue() const { return request_; }

    static std::string getDecsStatus(int status);
    static Color getColorStatus(int status);
    /// The code and the serial of the card that was paid out, on two lines.
    static std::string resultText(const DestroyInboxValue& request);

private:
    DestroyInboxValue request_;
};

}  // namespace vedo

#pragma once

#include <string>

#include "net/Fields.h"
#include "ui/dialogs/OneTimeCodeBox.h"

namespace vedo {

/// Activates (kích hoạt) the account by a one-time code sent to the player's phone. It exists only in
/// the full mode: otherwise `init` fails.
class GMActiveUISKS : public OneTimeCodeBox, public engine::EditBoxDelegate {
public:
    bool init();
    void Close() { dismiss(); }

    void editBoxReturn(engine::EditBox* /*box*/) override {}

private:
    void buildFields();
    void buildButtons();

    void onGetCode();
    void n1getOppCapcha(const std::string& phone);
    void onCodeAnswer(const Fields& answer);

    void n1requestKHoatTKhoan();
    void onActivationAnswer(const Fields& answer, const std::string& phone);

    engine::EditBox* phoneBox_ = nullptr;
    engine::EditBox* codeBox_ = nullptr;
};

}  // namespace vedo

#pragma once

#include <string>

#include "net/Fields.h"
#include "ui/dialogs/ModalBox.h"

namespace vedo {

/// Activates (kích hoạt) the account by a one-time code sent to the player's phone. It exists only in
/// the full mode: otherwise `init` fails.
class GMActiveUISKS : public ModalBox, public engine::EditBoxDelegate {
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
    void n1update1s();
    void allowCodeRequest(bool allowed);

    void n1requestKHoatTKhoan();
    void onActivationAnswer(const Fields& answer, const std::string& phone);

    engine::EditBox* phoneBox_ = nullptr;
    engine::EditBox* codeBox_ = nullptr;
    GMButtonFrame* getCodeButton_ = nullptr;
    engine::Label* countdown_ = nullptr;
    std::string getCodeCaption_;
    int secondsToResend_ = 0;
};

}  // namespace vedo

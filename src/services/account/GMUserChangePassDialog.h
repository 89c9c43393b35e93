#pragma once

#include <string>

#include "net/Fields.h"
#include "ui/dialogs/ModalBox.h"

namespace vedo {

/// Changes the password of an account that logs in with one. It removes itself when closed.
class GMUserChangePassDialog : public ModalBox, public engine::EditBoxDelegate {
public:
    bool init();
    void callbackClose() { dismiss(); }
    void editBoxReturn(engine::EditBox* /*box*/) override {}

private:
    engine::EditBox* addField(const std::string& textKey, float y);
    /// The text key of the first thing that is wrong with the three fields; null when nothing is.
    const char* findMistake() const;
    void callBackYes();
    void responseChangePassword(const std::string& sentPassword, const Fields& answer);

    engine::EditBox* current_ = nullptr;
    engine::EditBox* wanted_ = nullptr;
    engine::EditBox* repeated_ = nullptr;
};

}  // namespace vedo

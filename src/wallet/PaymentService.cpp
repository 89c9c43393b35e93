#include "wallet/PaymentService.h"

#include "common/Texts.h"
#include "ui/GMBaseScene.h"
#include "ui/GMSupport.h"

namespace vedo {

Query paymentQuery(std::string_view command) {
    return {serverConfig().iapService, command};
}

void askAsPlayer(const Query& query, engine::Node* keptAlive, GMCommon::WebCallback onAnswer) {
    GMCommon::API_HttpGET(query, myData().accessToken, std::move(onAnswer), keptAlive);
}

GMBaseScene* endWaiting() {
    GMBaseScene* running = GMSupport::getCurrentScene();
    if (running) {
        running->forceCloseAllDialog();
    }
    return running;
}

std::string messageOf(const Fields& answer) {
    const std::string message = answer.map("data").text("message");
    return message.empty() && !answer.succeeded() ? text("login_error_999") : message;
}

}  // namespace vedo

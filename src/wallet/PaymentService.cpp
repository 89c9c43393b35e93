#include "wallet/PaymentService.h"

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
    return answer.map("data").text("message");
}

}  // namespace vedo

/*
 * Holds what the account forms share, above all the fetching of a captcha. `fetchCaptcha` sends
 * the request, and its answer goes through Base64 and the image decoder into the sprite. A refusal
 * reaches the caller only if the service gives a reason; a picture that cannot be decoded changes
 * nothing and reports nothing.
 */
#include "entry/login/AccountForms.h"

#include "common/GMCommon.h"
#include "common/Query.h"
#include "engine/io/Image.h"
#include "entry/login/Base64.h"

namespace vedo {
namespace {

constexpr float kCaptchaWidth = 140;

// Returns false before it touches `picture`, so a failed decode leaves the old captcha in place.
bool showCaptcha(engine::Sprite* picture, const std::string& encoded) {
    const auto bytes = decodeBase64(encoded);
    auto image = bytes ? engine::Image::decode(*bytes) : std::nullopt;
    if (!image) {
        return false;
    }
    // Brings any image to the same width, its height in proportion: 280 pixels wide gives 140 /
    // 280 = 0.5. The width has to be read before the next line moves the image away.
    picture->setScale(kCaptchaWidth / static_cast<float>(image->width));
    picture->setFrame(engine::SpriteFrame::create(engine::Texture::create(std::move(*image)), "captcha"));
    return true;
}

}  // namespace

std::string serviceMessage(const Fields& answer) {
    const Fields data = answer.map("data");
    const std::string message = data.text("mgs");
    return message.empty() ? data.text("message") : message;
}

GMButtonFrame* addCaptchaRefresh(engine::Node* parent, Vec2 position, Callback action) {
    auto* button = addButton(parent, {kKeyRes, "res_dangkyrf.png"}, position, std::move(action), 1);
    button->setPressZoom(0.05F);
    return button;
}

void fetchCaptcha(engine::Node* owner, engine::Sprite* picture, std::string* sessionId,
                  std::function<void(const std::string&)> onRefused) {
    const auto onAnswer = [picture, sessionId, onRefused = std::move(onRefused)](const Fields& answer) {
        if (answer.integer("status") != 0) {
            if (const std::string reason = serviceMessage(answer); !reason.empty()) {
                onRefused(reason);
            }
            return;
        }
        const Fields data = answer.map("data");
        // The id is tested first because `showCaptcha` changes the picture at once; the other way
        // round, a picture could appear without its id.
        if (!data.text("sessionId").empty() && showCaptcha(picture, data.text("image"))) {
            *sessionId = data.text("sessionId");
        }
    };
    GMCommon::API_HttpGET(Query(serverConfig().idService, "getCaptcha"), myData().accessToken, onAnswer,
                          owner);
}

}  // namespace vedo

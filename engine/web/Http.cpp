#include "engine/web/Http.h"

#include "engine/web/Transport.h"

namespace engine::http {
namespace {

constexpr std::uint64_t kMaxBodyBytes = std::uint64_t{32} << 20U;

std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
std::chrono::milliseconds readTimeout = std::chrono::seconds(30);

}  // namespace

void send(Request request, ResponseHandler onResponse) {
    const auto onDone = [onResponse = std::move(onResponse)](const Transfer::Result& result) {
        if (onResponse) {
            onResponse(result.response);
        }
    };
    Transport::instance().start({.request = std::move(request),
                                 .connectTimeout = connectTimeout,
                                 .totalTimeout = readTimeout,
                                 .maxBytes = kMaxBodyBytes},
                                {.onDone = onDone});
}

void get(std::string url, ResponseHandler onResponse) {
    send({.url = std::move(url)}, std::move(onResponse));
}

void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds read) {
    connectTimeout = connect;
    readTimeout = read;
}

int pendingCount() {
    return Transport::instance().pendingCount();
}

void shutdown() {
    Transport::instance().cancelAll();
}

}  // namespace engine::http

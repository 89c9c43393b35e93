/*
 * Copies a clamped prefix: a negative `length` gives an empty payload, a too large one the whole
 * source.
 */
#include "net/socket/SocketData.h"

#include <algorithm>

namespace vedo {

bool SocketDataHandle::initFromBytes(const std::vector<char>& source, int length) {
    bytes_.assign(source.begin(), source.begin() + std::clamp<std::ptrdiff_t>(length, 0, std::ssize(source)));
    return true;
}

}  // namespace vedo

/*
 * Turns build macros into the constants that Constants.h declares extern; without that declaration
 * they would have internal linkage.
 */
#include "common/Constants.h"

namespace vedo {

const bool kEnableDebugSetbai = VEDO_DEBUG_SETBAI != 0;
const char* const kFacebookAppId = VEDO_FACEBOOK_APP_ID;

}  // namespace vedo

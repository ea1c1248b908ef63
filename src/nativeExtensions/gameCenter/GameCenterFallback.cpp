/*
 * Supplies the one throw behind the fallback's refusals, an Error carrying the not-supported text.
 */
#include "nativeExtensions/gameCenter/GameCenterFallback.hpp"

#include "nativeExtensions/gameCenter/InternalMessages.hpp"
#include "platform/app/Error.hpp"

void GameCenterFallback::throwNotSupportedError() { throw Error(InternalMessages::notSupportedError); }

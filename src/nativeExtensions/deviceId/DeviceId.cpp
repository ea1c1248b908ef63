#include "nativeExtensions/deviceId/DeviceId.hpp"

std::optional<std::string> DeviceId::get() {
    // A context of a native side that has gone is made afresh.
    if (!context || !context->current()) context = ExtensionContexts::create(EXTENSION_ID);
    if (!context) return std::nullopt;
    ExtensionValue answer = context->call("getDeviceId");
    if (auto* text = std::get_if<std::string>(&answer)) return *text;
    return std::nullopt;
}

#include "nativeExtensions/deviceId/DeviceId.hpp"

std::optional<std::string> DeviceId::get() {
    if (!context) context = ExtensionContexts::create(EXTENSION_ID);
    if (!context) return std::nullopt;
    ExtensionValue answer = context->call("getDeviceId");
    if (auto* text = std::get_if<std::string>(&answer)) return *text;
    return std::nullopt;
}

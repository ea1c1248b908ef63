#pragma once

#include "platform/extensions/ExtensionContexts.hpp"

#include <memory>
#include <optional>
#include <string>

// The device's identifier, through the device-id extension. Every call asks the
// native side again; none when it answers no text (or there is no extension).
class DeviceId {
public:
    static constexpr const char* EXTENSION_ID = "com.tarnwick.nativeExtensions.DeviceId";

    static std::optional<std::string> get();

private:
    static inline std::unique_ptr<ExtensionContext> context;
};

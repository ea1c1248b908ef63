/*
 * Defines the platform names; string comparison heeds case, so "iOS" must match exactly.
 */
#include "config/Platform.hpp"

const std::string Platform::android = "android";
const std::string Platform::ios = "iOS";
const std::string Platform::playbook = "playbook";
const std::string Platform::desktop = "desktop";

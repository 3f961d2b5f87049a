#pragma once
#include <string>

namespace vorlan::platform {

// The computer's local IPv4 address in dotted form, as the About box shows it: the first
// address of an interface that is up and not the loopback, else "127.0.0.1".
std::string LocalIPv4Address();

} // namespace vorlan::platform

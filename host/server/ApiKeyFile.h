#pragma once
// The local pre-session key: made on the first start without "--api-key" and kept in the data folder,
// readable by its owner only. It is never logged.
#include <filesystem>
#include <optional>
#include <string>

namespace server {

// The key stored below `dataDir`, made first when there is none; nothing (and one log line) when the file
// cannot be read or written, or holds no key.
std::optional<std::string> loadOrMakeApiKey(const std::filesystem::path& dataDir);

std::filesystem::path apiKeyPath(const std::filesystem::path& dataDir);

} // namespace server

#pragma once
// Where a running program leaves the address and key of its embedded server for the same user's next
// program: one small file below the user's runtime folder, readable by its owner only. A program that
// finds a live server there joins it instead of starting one of its own.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct ServerAccess {
    std::string address; // "http://HOST:PORT"
    std::string apiKey;
    long processId = 0; // the program that runs the server
};

// The user's file: below $XDG_RUNTIME_DIR when it is set, else below the user's data folder.
std::filesystem::path defaultRendezvousPath();

// The server named by the file at `path`; nothing when the file is missing, malformed, not the user's own
// or readable by others (one log line for the last three).
std::optional<ServerAccess> readRendezvous(const std::filesystem::path& path);

// Replaces the file at `path` in one step, mode 0600 in a folder of mode 0700; false (logged) on failure.
bool writeRendezvous(const std::filesystem::path& path, const ServerAccess& access);

// Removes the file at `path` only while it still names `address`: a newer program's file stays.
void removeRendezvous(const std::filesystem::path& path, const std::string& address);

// Whether the program of `access` is alive and something accepts connections at its address.
bool isServing(const ServerAccess& access);

} // namespace app

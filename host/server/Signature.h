#pragma once
// The digest that signs a request body ("crypt") and an answer body ("signature").
#include <string>
#include <string_view>

namespace server {

// Lowercase MD5 hex of the base64 text of AES-128-ECB(bytes zero-padded to a multiple of 16) under the
// first 16 bytes of `key` (a shorter key is zero-padded). No block is added when the length is already a
// multiple of 16.
std::string signBytes(std::string_view bytes, std::string_view key);

// True when `digest` is exactly the signature of `bytes`; lower case only, as the client compares.
bool signatureMatches(std::string_view bytes, std::string_view key, std::string_view digest);

} // namespace server

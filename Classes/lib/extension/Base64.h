#pragma once
// Base64 with the RFC 4648 alphabet, "=" padding and no line breaks.
#include <string>

std::string base64_encode(const unsigned char* bytes, unsigned length);
// Decodes until the end, the first "=" or the first character outside the alphabet; never fails.
std::string base64_decode(const std::string& text);

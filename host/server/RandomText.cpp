#include "server/RandomText.h"

#include <random>
#include <string_view>

namespace server {

namespace {
constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
}

std::string randomText(std::size_t length) {
    // random_device reads the kernel's generator; uniform_int_distribution avoids the modulo bias.
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, ALPHABET.size() - 1);
    std::string text(length, ' ');
    for (char& letter : text) letter = ALPHABET[pick(source)];
    return text;
}

} // namespace server

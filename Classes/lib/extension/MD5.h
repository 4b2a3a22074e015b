#pragma once
// The MD5 digest (RFC 1321). Downloaded and stored files are checked by their lowercase hex digests.
#include <cstdint>
#include <ostream>
#include <string>

namespace lib::extension {

class MD5 {
public:
    MD5();
    // The digest of all bytes of `text`, finalised.
    explicit MD5(const std::string& text);

    void update(const unsigned char* bytes, unsigned length);
    void update(const char* bytes, unsigned length);
    // Pads, stores the digest and clears the input; a second call does nothing.
    MD5& finalize();
    // 32 lowercase hex characters, or "" before `finalize`.
    std::string hexdigest() const;

private:
    void transform(const uint8_t block[64]);

    bool finalized = false;
    uint8_t buffer[64] = {};
    uint32_t count[2] = {0, 0};
    uint32_t state[4];
    uint8_t digest[16] = {};
};

std::ostream& operator<<(std::ostream& out, MD5 md5);

// The lowercase hex digest of `text`.
std::string md5(std::string text);

} // namespace lib::extension

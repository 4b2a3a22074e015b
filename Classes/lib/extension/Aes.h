#pragma once
// The AES block cipher (FIPS-197) for 128-, 192- and 256-bit keys. Requests are signed with AES-128 in ECB
// mode; the decryption and CBC functions complete the module.
#include <cstdint>

// The expanded key: 4 words per round key, (rounds + 1) round keys in use.
struct aes_ks_t {
    uint32_t rk[60];
    int32_t rounds;
};

// Fills `ks` for encryption. 0, or -1 for a null key or schedule, or -2 for a length other than 128, 192 or
// 256 bits (the schedule is then left untouched).
int aes_setks_encrypt(const unsigned char* key, int bits, aes_ks_t* ks);
// The schedule of the equivalent inverse cipher; same results as aes_setks_encrypt.
int aes_setks_decrypt(const unsigned char* key, int bits, aes_ks_t* ks);
// One 16-byte block; input and output may be the same buffer.
void aes_ecb_encrypt(const unsigned char* in, unsigned char* out, const aes_ks_t* ks);
void aes_ecb_decrypt(const unsigned char* in, unsigned char* out, const aes_ks_t* ks);
// `blocks` blocks chained through `iv`, which holds the last cipher block afterwards.
void aes_cbc_encrypt(const unsigned char* in, unsigned char* out, unsigned char* iv, unsigned blocks,
                     const aes_ks_t* ks);
void aes_cbc_decrypt(const unsigned char* in, unsigned char* out, unsigned char* iv, unsigned blocks,
                     const aes_ks_t* ks);

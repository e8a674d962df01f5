/*
 * Computes SHA-256 digests through OpenSSL, over one buffer or over a whole file read in blocks.
 * Both static helpers create an object, feed it with Update and end with FinishHex. An error in
 * one step stays in failed_ for the later ones: Update then does nothing and FinishHex returns an
 * empty string.
 */
#include "engine/assets/Sha256.h"

#include <openssl/evp.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

Sha256::Sha256() : ctx_(EVP_MD_CTX_new()) {
    failed_ = ctx_ == nullptr || EVP_DigestInit_ex(ctx_, EVP_sha256(), nullptr) != 1;
}

Sha256::~Sha256() { EVP_MD_CTX_free(ctx_); }

void Sha256::Update(std::span<const std::uint8_t> bytes) {
    if (failed_ || bytes.empty()) return;
    failed_ = EVP_DigestUpdate(ctx_, bytes.data(), bytes.size()) != 1;
}

std::string Sha256::FinishHex() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (failed_ || EVP_DigestFinal_ex(ctx_, digest.data(), &length) != 1) {
        failed_ = true;
        return {};
    }
    failed_ = true;  // a finished context takes no more input
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High four bits first, so the byte 0xa7 becomes "a7".
        hex.push_back(kDigits[digest[i] >> 4]);
        hex.push_back(kDigits[digest[i] & 0xf]);
    }
    return hex;
}

std::string Sha256::Hex(std::span<const std::uint8_t> bytes) {
    Sha256 h;
    h.Update(bytes);
    return h.FinishHex();
}

AssetResult<std::string> Sha256::HexOfFile(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!f) return AssetResult<std::string>::Fail("cannot open " + file.string() + ": " + std::strerror(errno));
    Sha256 h;
    std::array<std::uint8_t, 64 * 1024> buffer;
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), f.get())) > 0) h.Update({buffer.data(), n});
    // fread returns 0 both at the end of the file and on an error. Without this check, the hash of
    // the part read so far would pass as the hash of the file.
    if (std::ferror(f.get())) return AssetResult<std::string>::Fail("cannot read " + file.string());
    std::string hex = h.FinishHex();
    if (hex.empty()) return AssetResult<std::string>::Fail("SHA-256 failed for " + file.string());
    return hex;
}

}  // namespace engine

#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/assets/AssetResult.h"

struct evp_md_ctx_st;

namespace engine {

// Incremental SHA-256 (OpenSSL EVP), answered as 64 lowercase hex digits.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(std::span<const std::uint8_t> bytes);
    // Ends the digest. Empty when OpenSSL failed at any step, so it never equals a real hash.
    std::string FinishHex();

    static std::string Hex(std::span<const std::uint8_t> bytes);
    static AssetResult<std::string> HexOfFile(const std::filesystem::path& file);

private:
    evp_md_ctx_st* ctx_ = nullptr;
    bool failed_ = false;
};

}  // namespace engine

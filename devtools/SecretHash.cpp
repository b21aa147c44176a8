/*
 * Turns a text into a salted hash and checks other texts against it. Make and FromJson are the two
 * ways to a filled entry, one from a fresh salt and one from stored JSON, and both return none
 * rather than a partial entry. Matches repeats the derivation with the entry's own salt and
 * iteration count, so these must be stored with the hash.
 */
#include "devtools/SecretHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Vantor {

namespace {

// The limits apply to entries read by FromJson. Make does not check them, so an entry made with
// 500 iterations could be written but not read back.
constexpr int MinIterations = 1000;
constexpr int MaxIterations = 10'000'000;

std::string ToHex(const std::string& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // Unsigned, so the shift gives an index from 0 to 15: byte 175 gives digits 10 and 15, "af". A
    // negative char would index outside the table.
    for (unsigned char c : bytes) {
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 15]);
    }
    return hex;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> FromHex(const nlohmann::json& json, const char* name, size_t bytes) {
    const auto it = json.find(name);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    const std::string& hex = it->get_ref<const std::string&>();
    // The length must be exact, 32 digits for the 16-byte salt and 64 for the 32-byte hash, which
    // also keeps the index 2 * i + 1 in range.
    if (hex.size() != bytes * 2) return std::nullopt;
    std::string raw(bytes, '\0');
    for (size_t i = 0; i < bytes; ++i) {
        const int high = HexDigit(hex[2 * i]), low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        raw[i] = static_cast<char>(high * 16 + low);
    }
    return raw;
}

}  // namespace

// The length of the result is fixed by HashBytes and not by the text. Both salt and hash are raw
// bytes that may contain zeros, so sizes are passed explicitly.
std::optional<std::string> SecretHash::Derive(std::string_view text, const std::string& salt, int iterations) {
    std::string hash(HashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(text.data(), static_cast<int>(text.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(hash.size()),
                          reinterpret_cast<unsigned char*>(hash.data())) != 1)
        return std::nullopt;
    return hash;
}

std::optional<SecretHash> SecretHash::Make(std::string_view text, int iterations) {
    SecretHash entry;
    entry._iterations = iterations;
    entry._salt.assign(SaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(entry._salt.data()), static_cast<int>(SaltBytes)) != 1)
        return std::nullopt;
    auto hash = Derive(text, entry._salt, iterations);
    if (!hash) return std::nullopt;
    entry._hash = std::move(*hash);
    return entry;
}

std::optional<SecretHash> SecretHash::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto kdf = json.find("kdf");
    const auto iterations = json.find("iterations");
    if (kdf == json.end() || !kdf->is_string() || kdf->get_ref<const std::string&>() != Kdf) return std::nullopt;
    if (iterations == json.end() || !iterations->is_number_integer()) return std::nullopt;
    // Read as long long and checked before narrowing to int, so a count such as 5000000000 is
    // refused instead of being cut down. The upper limit also bounds how long one Matches call can
    // take.
    const auto count = iterations->get<long long>();
    if (count < MinIterations || count > MaxIterations) return std::nullopt;
    auto salt = FromHex(json, "salt", SaltBytes);
    auto hash = FromHex(json, "hash", HashBytes);
    if (!salt || !hash) return std::nullopt;
    SecretHash entry;
    entry._iterations = static_cast<int>(count);
    entry._salt = std::move(*salt);
    entry._hash = std::move(*hash);
    return entry;
}

nlohmann::json SecretHash::ToJson() const {
    return {{"kdf", Kdf}, {"iterations", _iterations}, {"salt", ToHex(_salt)}, {"hash", ToHex(_hash)}};
}

bool SecretHash::Matches(std::string_view text) const {
    const auto hash = Derive(text, _salt, _iterations);
    // A default-constructed entry has an empty hash, so the size check makes it match nothing, as
    // does a failed derivation.
    return hash && hash->size() == _hash.size() && CRYPTO_memcmp(hash->data(), _hash.data(), _hash.size()) == 0;
}

}  // namespace Vantor

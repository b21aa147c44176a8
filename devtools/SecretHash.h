#pragma once
// The stored form of a secret: a salted PBKDF2-HMAC-SHA256 hash, never the secret itself. In JSON:
//   {"kdf": "pbkdf2-sha256", "iterations": N, "salt": "<hex>", "hash": "<hex>"}
// Texts are hashed as given; callers lower-case them first where case does not count.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Vantor {

class SecretHash {
public:
    static constexpr std::string_view Kdf = "pbkdf2-sha256";
    static constexpr int DefaultIterations = 20000;
    static constexpr size_t SaltBytes = 16;
    static constexpr size_t HashBytes = 32;

    // A new entry for the text with a fresh random salt; none when the random source fails.
    static std::optional<SecretHash> Make(std::string_view text, int iterations = DefaultIterations);
    // None for anything but a complete entry of the form above.
    static std::optional<SecretHash> FromJson(const nlohmann::json& json);
    nlohmann::json ToJson() const;

    // Whether the text hashes to the stored hash (compared in constant time).
    bool Matches(std::string_view text) const;

private:
    static std::optional<std::string> Derive(std::string_view text, const std::string& salt, int iterations);

    int _iterations = DefaultIterations;
    std::string _salt;  // raw bytes
    std::string _hash;  // raw bytes
};

}  // namespace Vantor

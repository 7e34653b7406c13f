#pragma once
// Tamper detection for the player's stored values. Beside each value K the store keeps
// K + "_encryption_check" (an MD5 of the value's type, a private key, one of five key strings and
// the value's text) and K + "_used_key" (which of the five was mixed in). A value whose check does
// not match reads as the caller's default. The value itself stays readable: this detects edits,
// it hides nothing.
//
// The key's own name is not mixed in, so a value copied together with both companions under
// another key of the same type passes the check there too.
#include <array>
#include <set>
#include <string>

// The strings mixed into every check. They must stay the same from one version of the game to the
// next: changing any of them makes every value stored under the old ones read as its default.
struct PrefsIntegrityKeys {
    std::string privateKey = "Qm7vTz2KpL9xWc4RbN8e";
    std::array<std::string, 5> keys = {"h3Fk9QaZ", "Tp6wXe2M", "lumqora", "vebnist", "ckarowy"};
};

class EncryptedPlayerPrefs {
public:
    EncryptedPlayerPrefs() = delete;

    static constexpr int KeyCount = 5;

    // The private key is in use from the first call; the player record installs the five key
    // strings when it wakes. Until then the defaults above are in use.
    static void SetPrivateKey(const std::string& privateKey);
    static void SetKeys(const std::array<std::string, KeyCount>& keys);

    // Store the value, then its companions, then flush the store.
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    // The stored value when its check passes, else defaultValue.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = std::string());

    // Only the plain key is looked at, not its companions.
    static bool HasKey(const std::string& key);
    // Deletes the key and both companions.
    static void DeleteKey(const std::string& key);

    // Draws a key string and writes both companions for the value text.
    static void SaveEncryption(const std::string& key, const std::string& type, const std::string& value);
    // Whether the stored companions match the value text. A missing check, or a key index outside
    // the five key strings (only a hand-edited store holds one), fails; a failure of a key that
    // holds anything is logged as a warning once.
    static bool CheckEncryption(const std::string& key, const std::string& type, const std::string& value);
    static std::string Md5(const std::string& text);

    // The value texts that go into the digest: decimal for integers; for floats the whole number
    // floor(value x 1000) in single precision, written out in full ("1500" for 1.5).
    static std::string IntText(int value);
    static std::string FloatText(float value);

    static inline const std::string CheckSuffix = "_encryption_check";
    static inline const std::string UsedKeySuffix = "_used_key";

private:
    static std::string Digest(const std::string& type, int keyIndex, const std::string& value);

    static inline PrefsIntegrityKeys settings_{};
    // Keys whose failed check was logged; a key is logged again only after it was written again.
    static inline std::set<std::string> warnedKeys_;
};

/*
 * Stores each preference together with two companion entries: a digest over its type, the private
 * key, one of several key strings and the value, and the index of the key string used. A setter
 * writes the value, lets SaveEncryption add the companions, then saves. A getter reads the value,
 * rebuilds the digest from it and returns the caller's default if the two differ. The private key
 * and key strings must therefore be the same at reading as they were at writing.
 */
#include "services/EncryptedPlayerPrefs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/storage/Md5.h"
#include "platform/storage/PreferenceStore.h"

namespace {
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";
}  // namespace

void EncryptedPlayerPrefs::SetPrivateKey(const std::string& privateKey) { settings_.privateKey = privateKey; }

void EncryptedPlayerPrefs::SetKeys(const std::array<std::string, KeyCount>& keys) { settings_.keys = keys; }

std::string EncryptedPlayerPrefs::Md5(const std::string& text) { return platform::Md5Hex(text); }

std::string EncryptedPlayerPrefs::IntText(int value) { return std::to_string(value); }

std::string EncryptedPlayerPrefs::FloatText(float value) {
    // The check text holds whole thousandths, rounded down: 1.2345 gives "1234" and -0.0005 gives
    // "-1".
    float floored = std::floor(value * 1000.f);
    // Fixed names for the special values, since what snprintf writes for them can differ between
    // platforms.
    if (std::isnan(floored)) return "NaN";
    if (std::isinf(floored)) return floored > 0 ? "Infinity" : "-Infinity";
    // Minus zero would come back from the store as plain zero and fail its own check.
    if (floored == 0.f) return "0";
    // Every float this large is a whole number, so "%.0f" writes it exactly.
    char text[64];
    // The largest float has 39 digits, so with a sign and the terminator it fits the buffer
    // easily.
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(floored));
    return text;
}

// For the int 5 the hashed text is "int_", the private key, "_", the chosen key string and "_5".
// The type keeps an int 5 and a string "5" apart. keyIndex must lie in 0 to KeyCount - 1, as it is
// not checked here.
std::string EncryptedPlayerPrefs::Digest(const std::string& type, int keyIndex, const std::string& value) {
    return Md5(type + "_" + settings_.privateKey + "_" + settings_.keys[static_cast<std::size_t>(keyIndex)] + "_" +
               value);
}

void EncryptedPlayerPrefs::SaveEncryption(const std::string& key, const std::string& type, const std::string& value) {
    // A fresh write allows the key to be warned about again if it fails later.
    warnedKeys_.erase(key);
    // The random source can return exactly 1, which would otherwise name a sixth key string.
    int index = std::clamp(static_cast<int>(std::floor(platform::Random::value() * KeyCount)), 0, KeyCount - 1);
    platform::PreferenceStore& store = platform::Prefs();
    store.SetString(key + CheckSuffix, Digest(type, index, value));
    store.SetInt(key + UsedKeySuffix, index);
}

// True only if the stored digest matches one rebuilt from the value just read. A value without a
// digest fails with a warning, given once per key until that key is written again.
bool EncryptedPlayerPrefs::CheckEncryption(const std::string& key, const std::string& type, const std::string& value) {
    platform::PreferenceStore& store = platform::Prefs();
    bool passes = false;
    if (!store.HasKey(key + CheckSuffix)) {
        // Neither value nor check: a key never written, which is no failure.
        if (!store.HasKey(key)) return false;
    } else {
        int index = store.GetInt(key + UsedKeySuffix, 0);
        // The range test has to come first, because Digest uses the index unchecked and the stored
        // number may be anything.
        passes = index >= 0 && index < KeyCount && store.GetString(key + CheckSuffix) == Digest(type, index, value);
    }
    // The name only: the value and the strings of the check stay out of the log.
    if (!passes && warnedKeys_.insert(key).second)
        platform::Log::Warning("Preferences: the stored '" + key +
                               "' fails its integrity check (edited or damaged) and reads as its default");
    return passes;
}

void EncryptedPlayerPrefs::SetInt(const std::string& key, int value) {
    // The value and its companions belong together, so all three are written within one batch.
    platform::PreferenceBatch batch(platform::Prefs());
    platform::Prefs().SetInt(key, value);
    SaveEncryption(key, kInt, IntText(value));
    platform::Prefs().Save();
}

void EncryptedPlayerPrefs::SetFloat(const std::string& key, float value) {
    platform::PreferenceBatch batch(platform::Prefs());
    platform::Prefs().SetFloat(key, value);
    SaveEncryption(key, kFloat, FloatText(value));
    platform::Prefs().Save();
}

void EncryptedPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    platform::PreferenceBatch batch(platform::Prefs());
    platform::Prefs().SetString(key, value);
    SaveEncryption(key, kString, value);
    platform::Prefs().Save();
}

int EncryptedPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    // A missing key reads as 0 here, but the check then fails without a warning and the caller's
    // default is returned.
    int value = platform::Prefs().GetInt(key, 0);
    return CheckEncryption(key, kInt, IntText(value)) ? value : defaultValue;
}

float EncryptedPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    float value = platform::Prefs().GetFloat(key, 0.f);
    // The float that comes back must produce the same text as the one written, so both directions
    // have to use FloatText.
    return CheckEncryption(key, kFloat, FloatText(value)) ? value : defaultValue;
}

std::string EncryptedPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::string value = platform::Prefs().GetString(key);
    return CheckEncryption(key, kString, value) ? value : defaultValue;
}

// Looks for the value alone and checks no digest, so a key can exist and still read as its
// default.
bool EncryptedPlayerPrefs::HasKey(const std::string& key) { return platform::Prefs().HasKey(key); }

void EncryptedPlayerPrefs::DeleteKey(const std::string& key) {
    platform::PreferenceStore& store = platform::Prefs();
    platform::PreferenceBatch batch(store);
    store.DeleteKey(key);
    // A digest left behind would make a later read of the deleted key look like a damaged value
    // instead of one never written.
    store.DeleteKey(key + CheckSuffix);
    store.DeleteKey(key + UsedKeySuffix);
}

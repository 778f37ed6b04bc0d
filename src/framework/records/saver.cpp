/*
 * Turns records into enciphered text for the preferences store and back. Saving goes from JSON
 * through Encrypt to a key built from the tag; loading reverses that and hands the object to the
 * caller's callback. Text that fails at any stage is set aside by KeepUnreadable before LoadJson
 * returns false. One dirty flag serves all tags.
 */
#include "framework/records/saver.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/prefs.h"
#include "engine/core/settings.h"
#include "platform/crypto.h"
#include "platform/log.h"

namespace vidovaro::ZupSaver {
namespace {

using Json = nlohmann::ordered_json;
using platform::kDesBlockSize;

bool m_bDirty = true;

std::string Password() {
    return Setting("savePassword");
}

std::string StorageKey(std::string_view tag) {
    return std::string(SAVE_FILE_NAME).append(tag);
}

// The iteration count and key length are part of the stored format: changing either makes existing
// records unreadable.
std::string DeriveKey(std::string_view password, std::string_view iv) {
    return platform::Pbkdf2HmacSha1(password, iv, Iterations, kDesBlockSize);
}

bool Read(std::string_view stored, const std::function<void(const Json&)>& read) {
    const Json record = ParseJson(TryDecrypt(stored, Password()).value_or(""));
    if (!record.is_object()) return false;
    // The callback throws when a field has the wrong type; LoadJson then treats the record like
    // one that failed to decrypt.
    try {
        read(record);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// An earlier copy moves to a numbered key: after a launch with the wrong password, that one is the real
/// save.
void KeepUnreadable(const std::string& key, const std::string& stored) {
    const std::string copyKey = key + ".unreadable";
    const std::string earlier = Prefs::GetString(copyKey);
    // The same unreadable text, met again at a later launch, is not copied twice. If A, B and C
    // fail in turn, A ends under suffix 1, B under 2, and C under the plain copy key.
    if (earlier == stored) return;
    if (!earlier.empty()) {
        int number = 1;
        while (Prefs::Has(copyKey + std::to_string(number))) ++number;
        Prefs::SetString(copyKey + std::to_string(number), earlier);
    }
    Prefs::SetString(copyKey, stored);
    platform::ReportError("The record " + key + " cannot be read; it is kept as " + copyKey);
}

}  // namespace

std::optional<std::string> Encrypt(std::string_view plainText, std::string_view password) {
    if (password.empty()) {
        platform::ReportError("password NULL");
        return std::nullopt;
    }
    // A new IV for each call makes equal records encrypt differently. It is stored in front of the
    // ciphertext because TryDecrypt needs it to derive the key.
    const std::string iv = platform::SecureRandomBytes(kDesBlockSize);
    return platform::Base64Encode(iv +
                                  platform::DesCbcEncrypt(DeriveKey(password, iv), iv, plainText).value());
}

std::optional<std::string> TryDecrypt(std::string_view cipherText, std::string_view password) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const auto bytes = platform::Base64Decode(cipherText);
    // Eight decoded bytes or fewer hold no ciphertext after the IV.
    if (password.empty() || !bytes || bytes->size() <= kDesBlockSize) return std::nullopt;
    const std::string iv = bytes->substr(0, kDesBlockSize);
    auto plain = platform::DesCbcDecrypt(DeriveKey(password, iv), iv, bytes->substr(kDesBlockSize));
    if (plain && plain->starts_with(kByteOrderMark)) plain->erase(0, kByteOrderMark.size());
    return plain;
}

std::optional<std::string> EncryptJson(const Json& record) {
    // Invalid UTF-8 in a string is replaced; the default handler would throw and abort the save.
    return Encrypt(record.dump(-1, ' ', false, Json::error_handler_t::replace), Password());
}

void SaveJson(const Json& record, std::string_view tag) {
    const auto text = EncryptJson(record);
    // Without a password the earlier record stays stored and the dirty flag is left as it was.
    if (!text) return;
    Prefs::SetString(StorageKey(tag), *text);
    m_bDirty = false;
}

bool LoadJson(std::string_view tag, const std::function<void(const Json&)>& read) {
    const std::string key = StorageKey(tag);
    const std::string stored = Prefs::GetString(key);
    if (stored.empty()) {
        platform::Log("First load game m_data!");
        return false;
    }
    if (Read(stored, read)) return true;
    KeepUnreadable(key, stored);
    return false;
}

bool IsDirty() {
    return m_bDirty;
}

void SetDirty(bool dirty) {
    m_bDirty = dirty;
}

}  // namespace vidovaro::ZupSaver

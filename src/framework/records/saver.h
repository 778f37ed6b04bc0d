#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

/// Keeps whole records in the preferences store as enciphered JSON: Base64 of a random 8-byte IV and the
/// DES-CBC ciphertext, keyed by PBKDF2-HMAC-SHA1 over the setting `savePassword` with the IV as salt.
/// That deters casual editing and no more.
///
/// A record type needs `to_json` and `from_json` for nlohmann::ordered_json; see record_fields.h.
namespace vidovaro::ZupSaver {

inline constexpr std::string_view SAVE_FILE_NAME = "zup_savedata";
inline constexpr unsigned Iterations = 5;

/// Nothing for an empty password.
std::optional<std::string> Encrypt(std::string_view plainText, std::string_view password);
std::optional<std::string> TryDecrypt(std::string_view cipherText, std::string_view password);

std::optional<std::string> EncryptJson(const nlohmann::ordered_json& record);
void SaveJson(const nlohmann::ordered_json& record, std::string_view tag);
/// Hands the stored JSON object to `read`, which throws a std::exception if it has the wrong shape.
/// A record that cannot be read is copied to its key plus ".unreadable", so that the next save loses nothing.
bool LoadJson(std::string_view tag, const std::function<void(const nlohmann::ordered_json&)>& read);

/// Set until the first save.
bool IsDirty();
void SetDirty(bool dirty);

template <class T>
void Save(const T& record, std::string_view tag) {
    SaveJson(record, tag);
}

/// Nothing when there is no such record or it cannot be read.
template <class T>
std::optional<T> Load(std::string_view tag) {
    std::optional<T> record;
    LoadJson(tag, [&](const auto& json) { record = json.template get<T>(); });
    return record;
}

/// What Save would store.
template <class T>
std::optional<std::string> GetStringData(const T& record) {
    return EncryptJson(record);
}

}  // namespace vidovaro::ZupSaver

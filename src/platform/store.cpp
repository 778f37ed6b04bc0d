/*
 * Keeps the values in one sorted map and reports each real change through `OnWrite`, after the map
 * holds it, so that a derived store can note the key.
 */
#include "platform/store.h"

namespace vidovaro::platform {

std::optional<Store::Value> MemoryStore::Get(std::string_view key) const {
    const auto found = m_values.find(key);
    if (found == m_values.end()) return std::nullopt;
    return found->second;
}

void MemoryStore::Set(std::string_view key, Value value) {
    const auto found = m_values.find(key);
    // Variants of different types are unequal, so the double 5.0 over the integer 5 counts as a
    // write.
    if (found != m_values.end() && found->second == value) return;
    m_values.insert_or_assign(std::string(key), std::move(value));
    OnWrite(key);
}

void MemoryStore::Erase(std::string_view key) {
    const auto found = m_values.find(key);
    if (found == m_values.end()) return;
    m_values.erase(found);
    OnWrite(key);
}

std::vector<std::string> MemoryStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_values.size());
    for (const auto& [key, value] : m_values) keys.push_back(key);
    return keys;
}

}  // namespace vidovaro::platform

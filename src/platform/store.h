#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vidovaro::platform {

/// The key-value preferences store. Reads and writes touch memory only; `Commit` makes the writes durable.
class Store {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    virtual ~Store() = default;

    virtual std::optional<Value> Get(std::string_view key) const = 0;
    /// Setting the value that a key already holds is not a write.
    virtual void Set(std::string_view key, Value value) = 0;
    virtual void Erase(std::string_view key) = 0;
    /// Every key, sorted.
    virtual std::vector<std::string> Keys() const = 0;
    /// Saves all writes since the last successful commit, or none of them. After a failure, which the
    /// store reports itself, they stay pending for the next call. Does no I/O when nothing is pending.
    virtual bool Commit() = 0;
};

/// A store that lasts as long as the object.
class MemoryStore : public Store {
public:
    std::optional<Value> Get(std::string_view key) const override;
    void Set(std::string_view key, Value value) override;
    void Erase(std::string_view key) override;
    std::vector<std::string> Keys() const override;
    bool Commit() override { return true; }

protected:
    /// Called after `key` has really changed.
    virtual void OnWrite(std::string_view /*key*/) {}

private:
    std::map<std::string, Value, std::less<>> m_values;
};

}  // namespace vidovaro::platform

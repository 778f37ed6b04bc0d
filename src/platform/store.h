#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vidovaro::platform {

/// The key-value preferences store. Reads and writes touch memory only, so a read sees every write at once;
/// `Commit` hands the writes over to be made durable.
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
    /// Hands all writes since the last commit over to be saved, whole or not at all, and never before those
    /// handed over earlier. Returns false while saving fails; the store reports that itself and tries again
    /// after a pause that grows while the failures last. Does no I/O when nothing is pending.
    virtual bool Commit() = 0;

    /// Commits that carry writes are numbered from 1. This is the number of the one that carries the latest
    /// write; writes still pending belong to the next commit. 0 before any write.
    virtual std::uint64_t LastWrite() const = 0;
    /// The number of the latest commit that is durable, together with every commit before it.
    virtual std::uint64_t LastSaved() const = 0;
    /// Blocks until every commit so far is durable, or an attempt to save it has failed, or `maxSeconds` have
    /// passed; true in the first case. A store whose saving fails tries again at once. The game's own thread
    /// calls this only on its way to the background, and where a test or a tool needs the disk to catch up.
    virtual bool Flush(double maxSeconds = kForever) = 0;
    /// A store whose saving fails tries again at once instead of after its pause, without waiting for it. The
    /// game calls this on its way back from the background: the disk may have been freed meanwhile.
    virtual void RetryNow() = 0;

    static constexpr double kForever = std::numeric_limits<double>::infinity();
    /// How long the game waits for the disk on its way to the background: a phone may end a game in the
    /// background without a word, and its own preferences wait about as long for their writes.
    static constexpr double kBackgroundWaitSeconds = 2;
};

/// A store that lasts as long as the object.
class MemoryStore : public Store {
public:
    std::optional<Value> Get(std::string_view key) const override;
    void Set(std::string_view key, Value value) override;
    void Erase(std::string_view key) override;
    std::vector<std::string> Keys() const override;
    bool Commit() override { return true; }
    std::uint64_t LastWrite() const override { return 0; }
    std::uint64_t LastSaved() const override { return 0; }
    bool Flush(double /*maxSeconds*/ = kForever) override { return true; }
    void RetryNow() override {}

protected:
    /// Called after `key` has really changed.
    virtual void OnWrite(std::string_view /*key*/) {}

private:
    std::map<std::string, Value, std::less<>> m_values;
};

}  // namespace vidovaro::platform

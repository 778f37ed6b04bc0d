#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace vidovaro::playtest {

class HeadlessGame;

/// "540x960", within the limits of a headless game.
std::optional<Vec2> ParseSize(std::string_view text);

/// Carries out playtest's commands; main.cpp lists them.
class Interpreter {
public:
    explicit Interpreter(HeadlessGame& game) : m_game(game) {}

    /// Answers one line of JSON. A bad command is answered too, whereas a fault of the game is thrown.
    std::string Execute(std::string_view line);

private:
    using Json = nlohmann::ordered_json;
    using Command = void (Interpreter::*)(std::string_view arguments, Json& reply);

    static Command Find(std::string_view name);

    void Wait(std::string_view seconds, Json& reply);
    void Skip(std::string_view seconds, Json& reply);
    void Tap(std::string_view path, Json& reply);
    void Down(std::string_view point, Json& reply);
    void Move(std::string_view point, Json& reply);
    void Up(std::string_view, Json& reply);
    void Wheel(std::string_view notches, Json& reply);
    void Type(std::string_view text, Json& reply);
    void Size(std::string_view size, Json& reply);
    void State(std::string_view, Json& reply);
    void Felt(std::string_view, Json& reply);
    void Get(std::string_view key, Json& reply);
    void Set(std::string_view keyAndValue, Json& reply);
    void Keys(std::string_view, Json& reply);
    void Open(std::string_view page, Json& reply);
    void Shot(std::string_view file, Json& reply);
    void Kill(std::string_view unitAndCount, Json& reply);
    void Disk(std::string_view state, Json& reply);
    template <auto kEvent>
    void Send(std::string_view, Json& reply);

    HeadlessGame& m_game;
    Vec2 m_pointer{0};
};

}  // namespace vidovaro::playtest

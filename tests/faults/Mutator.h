#pragma once

#include "engine/formats/Json.h"
#include "faults/Chance.h"

#include <string>

// Damages what comes from outside the game. What it returns always differs from what it was given.
class Mutator
{
public:
    // A number to put in another's place, or the bits to flip in it.
    struct Extreme
    {
        std::int64_t bits;
        bool isFlip = false;
    };

    explicit Mutator(Chance& chance) : m_chance(chance) {}

    // Members go missing, change their kind or take extreme values; lists are emptied, cut or blown up.
    engine::Json Structure(const engine::Json& sound);
    std::string Bytes(const std::string& sound);
    // Mostly its structure, if it is JSON.
    std::string Text(const std::string& sound);
    // Commands are dropped, repeated and moved, and their fields replaced.
    std::string Replay(const std::string& sound);

    // What has been changed since this was last asked.
    std::string TakeNotes();

private:
    void Descend(engine::Json& value, const std::string& path);
    void Flood(engine::Json& value, Extreme extreme);
    engine::Json Replacement(const engine::Json& value);
    engine::Json OddNumber(const engine::Json& number);
    engine::Json OddText(const std::string& text);
    engine::Json OddList(std::vector<engine::Json> items);
    void DamageBytes(std::string& bytes);
    void DamageCommands(std::vector<std::string>& commands);

    Chance& m_chance;
    std::string m_notes;
};

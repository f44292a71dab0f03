#pragma once

#include "support/Journey.h"

// The engine and the scene framework at work on an empty screen, without the game's own start-up.
class Stage : public Journey
{
protected:
    void SetUp() override;

    // An instance of that mould text on the popup canvas.
    static engine::NodeRef Make(std::string_view xml);
    static std::string ReadFixture(std::string_view fileName);

private:
    void BeforeFirstFrame() override;
};

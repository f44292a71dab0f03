#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "framework/Log.h"
#include "support/AccountTest.h"
#include "support/ScriptedServers.h"

#include <gmock/gmock.h>

// The network layers on their own, without a screen, against scripted servers. The log is on and is kept.
class OnlineTest : public AccountTest
{
protected:
    OnlineTest() { Connect(); }

    // Needed again after a Restart.
    void Connect()
    {
        servers.Attach();
        GameUtils::SetEnableLog(true);
        GameUtils::SetEnableLogError(true);
        engine::Log::Instance().SetSink([log = log](std::string_view line) { log->append(line) += '\n'; });
    }

    static void RunFrames(int count = 20, float secondsEach = 1.0f / 60)
    {
        for (int i = 0; i < count; ++i)
        {
            engine::Time::Instance().BeginFrame(secondsEach);
            engine::Http::Instance().Poll();
            engine::Scheduler::Instance().RunFrame();
            engine::ReleaseRetiredObjects();
        }
    }

    ScriptedServers servers;
    std::shared_ptr<std::string> log = std::make_shared<std::string>();
};

#pragma once

#include "content/scenes.h"
#include "game/slot/slot_machine.h"
#include "prizes/rules/pp_card_handler.h"
#include "support/sdk_test.h"

namespace vidovaro::test {

/// The whole game in the test's own process. For test programs that link the content.
class GameTest : public SdkTest {
protected:
    enum class Prizes { Off, On };

    using SdkTest::SdkTest;

    /// Launches the game and runs until the slot machine is ready and a video is loaded. The time service
    /// answers unless the test has queued another reply.
    void Launch(Prizes prizes) {
        // As the local stand-in answers: with the device's clock.
        m_http.Serve("/timestamp", [this](const platform::HttpRequest&) {
            return FakeHttp::Success(R"({"timestamp":)" + std::to_string(m_clock.UtcMillis()) + "}");
        });
        content::Install();
        ASSERT_TRUE(RunUntil([] { return SlotMachine::I && TavrosiPPCardHandler::IsInitialized; }));
        if (prizes == Prizes::Off) TavrosiPPCardHandler::OnRewardRulesAnswered(nullptr);
        RunSeconds(1);
        ASSERT_TRUE(Ads().IsRewardBasedVideoLoaded());
    }
};

}  // namespace vidovaro::test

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

    /// Launches the game and runs until the slot machine is ready and a video is loaded.
    void Launch(Prizes prizes) {
        content::Install();
        ASSERT_TRUE(RunUntil([] { return SlotMachine::I && TavrosiPPCardHandler::IsInitialized; }));
        if (prizes == Prizes::Off) TavrosiPPCardHandler::OnRewardRulesAnswered(nullptr);
        RunSeconds(1);
        ASSERT_TRUE(Ads().IsRewardBasedVideoLoaded());
    }
};

}  // namespace vidovaro::test

#pragma once

#include <string>

#include "game/video/base_game_manager.h"
#include "game/village/user_resources_manager.h"

namespace vidovaro {

class BuildingResourcesManager;

/// This game's manager. It names each video after its placement or reward event, tells the player when
/// there is none or it fails, and has the opponent roster built.
class TavrosiGameManager : public BaseGameManager {
public:
    enum class VideoPlace {
        GetStars,
        MoreSpin,
        ContinuePlay,
        Restart,
        Mission,
        WalletAd,
        GetMoreChips,
        ResetDailyQuest
    };

    static inline Handle<TavrosiGameManager> I;
    /// The opponent roster, built once per run.
    static inline std::vector<UserResourcesManager::User> m_users;

    Handle<BuildingResourcesManager> m_rsManager;
    Handle<UserResourcesManager> m_userRSManger;

    bool ShowVideoAds(int p, int extraData, OnRewaredCallBack callBack, OnWatchedCallBack onWatched) override;
    bool ShowVideoAds(VideoPlace place, OnRewaredCallBack callBack, OnWatchedCallBack onWatched = nullptr);
    bool ShowPPVideoAds(const std::string& eventName, OnRewaredCallBack callBack,
                        OnWatchedCallBack onWatched = nullptr);
    /// A failure is told as the lack of a video is, after the caller has heard of it.
    void OnRewared(bool success) override;

protected:
    void OnCreate() override;
};

}  // namespace vidovaro

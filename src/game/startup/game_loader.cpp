/*
 * Brings up the game scene's services in a fixed order when the loader is created, and publishes
 * the loader in `_i`, which GameIcon reads. GameLoader wraps the base steps: it asks for the
 * server's time before them, and after the base start it hides the banner.
 */
#include "game/startup/game_loader.h"

#include "framework/core/music_save.h"
#include "framework/core/social_handler.h"
#include "framework/localisation/localizer.h"
#include "framework/pages/all_ui_handler.h"
#include "framework/rating/in_app_review.h"
#include "framework/time/time_handler.h"
#include "game/player/game_user_data.h"
#include "platform/log.h"
#include "sdk/ads/merge_ads_handler.h"
#include "sdk/ads/remote_cfgs.h"
#include "sdk/bridge/upload_sdk_helper.h"
#include "sdk/core/outside_services.h"

namespace vidovaro {

namespace {

constexpr int kFramesPerSecond = 60;

// The static flag outlives the component, so a later loader in the same run skips both calls.
// UpdateConfigs stays outside and runs for every loader.
void StartAnalyticsOnce() {
    static bool isStarted = false;
    if (std::exchange(isStarted, true)) return;
    OutsideServices::InitializeAnalytics();
    PelloryGARemoteCfgs::Init();
}

}  // namespace

void ZupGameLoader::OnCreate() {
    TavrosiGameUserData::Init();
    Time::SetTargetFrameRate(kFramesPerSecond);
    platform::SetLogEnabled(false);
    _i = this;
    ZupMusicSave::Init();
    theTavrosiLocalizer::Initialize();
    SocialHandler::Init();
    StartAnalyticsOnce();
    PelloryGARemoteCfgs::UpdateConfigs();
    TavrosiRateInAppReview::Initialize();
    MergeAdsHandler::Initialize();
    // The owner must have a parent when this branch is taken, as it is dereferenced.
    if (!TavrosiAllUIHandler::I && m_pageManager) Instantiate(m_pageManager, *Owner().Parent());
}

void ZupGameLoader::OnStart() {
    MergeAdsHandler::Initialize();
}

void GameLoader::OnCreate() {
    TavrosiTimeHandler::I().GetTimeFromSever();
    ZupGameLoader::OnCreate();
}

void GameLoader::OnStart() {
    ZupGameLoader::OnStart();
    MergeAdsHandler::Instance()->HideBanner();
    TavrosiUploadSDKHelper::Instance();
}

}  // namespace vidovaro

/*
 * Starts a few services when the object is created, then runs a routine from OnStart that loads
 * the loading scene beside the current one and holds back its activation until a condition is met.
 */
#include "game/startup/first_loader.h"

#include "engine/scene/scenes.h"
#include "framework/core/music_save.h"
#include "framework/localisation/localizer.h"
#include "framework/time/time_handler.h"
#include "game/player/game_user_data.h"
#include "game/startup/scene_names.h"
#include "platform/log.h"
#include "sdk/bridge/upload_sdk_helper.h"

namespace vidovaro {

namespace {

constexpr float kEnoughProgress = 0.8f;

}  // namespace

void ZupFirstLoader::OnCreate() {
    TavrosiTimeHandler::I().GetTimeFromSever();
    TavrosiGameUserData::Init();
    ZupMusicSave::Init();
    TavrosiUploadSDKHelper::Initialize();
    platform::SetLogEnabled(false);
}

Routine ZupFirstLoader::Load() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    theTavrosiLocalizer::SetCountryCodeFromSystemLanguage();

    const auto load = Scenes::Load(kLoadingScene, LoadMode::Additive);
    load->allowActivation = false;
    // A busy time handler lets the scene activate at any progress; otherwise progress must exceed
    // 0.8, and exactly 0.8 still waits.
    const auto mayActivate = [&load] {
        return load->progress > kEnoughProgress || TavrosiTimeHandler::I().IsBusy();
    };
    co_await Until(mayActivate);
    load->allowActivation = true;
}

}  // namespace vidovaro

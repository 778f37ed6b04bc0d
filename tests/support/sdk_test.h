#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/time/time_handler.h"
#include "sdk/ads/merge_ads_handler.h"
#include "sdk/rules/rules_base.h"
#include "sdk/rules/rules_sdk.h"
#include "services/local_providers.h"
#include "services/sdk_routes.h"
#include "support/engine_test.h"

namespace vidovaro::test {

/// An engine with the local stand-ins plugged in, reached without sockets. A video plays until CloseVideo.
/// For test programs that link the services.
class SdkTest : public EngineTest {
protected:
    explicit SdkTest(std::string_view settingsJson = "{}", int utcOffsetSeconds = 0)
        : EngineTest(settingsJson, utcOffsetSeconds),
          m_rules(Setting("rewardRulesKey"), m_clock),
          m_providers(m_engine->GetSettings(), [this](std::function<void()> onClosed) {
              m_closeVideo = std::move(onClosed);
              return true;
          }) {
        m_pump = Scenes::Persistent().AddChild("Notifications").Add<Pump>(m_providers.Notifications());
        Route("/config", std::bind_front(&services::LocalRewardRules::Config, &m_rules));
        Route("/submitV2_1", std::bind_front(&services::LocalRewardRules::Submit, &m_rules));
        Route("/logstores/sdklog/track", services::TrackLogs);
    }

    static MergeAdsHandler& Ads() { return *MergeAdsHandler::Instance(); }

    /// Starts the SDK as the game does, and runs until the reward rules are open and a video is loaded.
    void StartSdk() {
        MergeAdsHandler::Initialize();
        ASSERT_TRUE(RunUntil(
            [] { return TavrosiSDKMoreSdk::instance->IsOpen() && Ads().IsRewardBasedVideoLoaded(); }));
    }

    /// Runs until the time service has answered with `serverNow`, or with the device's clock.
    void AnswerTime(std::optional<DateTime> serverNow = std::nullopt) {
        const auto milliseconds = (serverNow ? *serverNow : DeviceNow()).time_since_epoch();
        m_http.Queue("/timestamp",
                     FakeHttp::Success(R"({"timestamp":)" + std::to_string(milliseconds.count()) + "}"));
        TavrosiTimeHandler::I().GetTimeFromSever();
        ASSERT_TRUE(RunUntil([] { return TavrosiTimeHandler::I().IsUpToDate(); }));
    }

    bool IsVideoPlaying() const { return m_closeVideo != nullptr; }

    /// Closes the video that is playing, and runs until the game has heard of it.
    void CloseVideo() {
        ASSERT_TRUE(IsVideoPlaying());
        std::exchange(m_closeVideo, nullptr)();
        RunSeconds(0.3);
    }

    /// A reply of the reward-rules service that carries `json`.
    static platform::HttpResponse Wrapped(std::string_view json) {
        return FakeHttp::Success(
            TavrosiSDKMoreBase::AesEncryptorBase64(json, Setting("rewardRulesKey")).value());
    }

    /// Delivers the providers' notifications late in every frame.
    struct Pump : Component {
        explicit Pump(services::NotificationThread& notifications) : thread(notifications) {}

        void OnLateFrame() override {
            thread.Release();
            if (waits) thread.WaitUntilIdle();
        }

        services::NotificationThread& thread;
        /// When cleared, the notifications race with the frames as they do in a window.
        bool waits = true;
    };

    services::LocalRewardRules m_rules;
    services::LocalProviders m_providers;
    Handle<Pump> m_pump;
    std::function<void()> m_closeVideo;

private:
    void Route(const std::string& path, services::LocalServer::Handler handler) {
        m_http.Serve(path, [handler = std::move(handler)](const platform::HttpRequest& request) {
            const auto reply = handler({request.headers, request.body});
            return reply.status == 200 ? FakeHttp::Success(reply.body)
                                       : FakeHttp::Failure(reply.status, reply.body);
        });
    }
};

}  // namespace vidovaro::test

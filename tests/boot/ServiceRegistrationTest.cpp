/*
 * Checks that the start-up managers can be reached through the lookup points of the data and net
 * layers for as long as they exist. Adding the components to an object is all it takes to register
 * them. Destroying that object must clear each lookup again.
 */
#include "boot/AnalyticsLogger.h"
#include "boot/AssetBundleManager.h"
#include "boot/Localization.h"
#include "boot/LocalizingManager.h"
#include "boot/PushReceiver.h"
#include "data/AssetSource.h"
#include "data/Localizing.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "net/Services.h"

#include <gtest/gtest.h>

namespace {

// The start-up services are what the lower layers reach through their registration points.
TEST(BootServices, TheManagersServeTheLowerLayersWhileTheyExist) {
    engine::testing::Harness h;
    engine::GameObject* go = engine::GameObject::Create("Managers");
    auto* bundles = go->AddComponent<AssetBundleManager>();
    auto* texts = go->AddComponent<LocalizingManager>();
    auto* analytics = go->AddComponent<AnalyticsLogger>();
    go->AddComponent<PushReceiver>();
    EXPECT_EQ(Define::AssetSource::Get(), bundles);
    EXPECT_EQ(Define::LocalizingService::Get(), texts);
    EXPECT_EQ(net::Service<net::Analytics>::Get(), analytics);
    // The next line follows this pointer, so a null has to end the test here.
    ASSERT_NE(net::Service<net::PushToken>::Get(), nullptr);
    EXPECT_EQ(net::Service<net::PushToken>::Get()->Token(), "") << "no push service on this machine";

    Localization::SetCurrentLanguage("Japanese");
    EXPECT_TRUE(Define::Localizing::IsJapanese());
    // The lookup and the manager itself must give the same text; the next line rules out that both
    // are merely empty.
    EXPECT_EQ(Define::Localizing::GetText("서버통신문제알림"), texts->GetText("서버통신문제알림"));
    EXPECT_FALSE(Define::Localizing::GetText("서버통신문제알림").empty());

    engine::Destroy(go);
    // The destruction gets one frame to take effect. After it the lookups must give null, not
    // pointers to components that are gone.
    h.Step();
    EXPECT_EQ(Define::AssetSource::Get(), nullptr);
    EXPECT_EQ(Define::LocalizingService::Get(), nullptr);
    EXPECT_EQ(net::Service<net::Analytics>::Get(), nullptr);
    EXPECT_EQ(net::Service<net::PushToken>::Get(), nullptr);
}

}  // namespace

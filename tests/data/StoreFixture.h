#pragma once
#include <gtest/gtest.h>

#include <utility>

#include "data/ServerData.h"

// A fresh store reachable through ServerData::Instance for the length of one test.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override { ServerData::Instance = &store; }
    void TearDown() override { ServerData::Instance = nullptr; }

    template <typename T>
    static engine::Ref<T> Row(T value) {
        return engine::MakeRef<T>(std::move(value));
    }

    ServerData store;
};

#include <gtest/gtest.h>

#include "data/PlayerPrefsKey.h"

namespace {

using Define::PlayerPrefsKey;

TEST(PlayerPrefsKeyTest, SeenBitsFollowThePowerOfTwoOfTheIndex) {
    // "PP_HELP" holding 5: pages 0 and 2 seen, page 1 not.
    EXPECT_TRUE(PlayerPrefsKey::IsSeen(5, 0));
    EXPECT_FALSE(PlayerPrefsKey::IsSeen(5, 1));
    EXPECT_TRUE(PlayerPrefsKey::IsSeen(5, 2));
    EXPECT_FALSE(PlayerPrefsKey::IsSeen(5, 3));
    EXPECT_EQ(PlayerPrefsKey::MarkSeen(5, 1), 7);
    EXPECT_EQ(PlayerPrefsKey::MarkSeen(5, 2), 5);
    EXPECT_EQ(PlayerPrefsKey::MarkSeen(0, 15), 32768);
}

}  // namespace

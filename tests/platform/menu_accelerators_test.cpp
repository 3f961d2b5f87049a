// Accelerators of menu captions and the captions of listed items.
#include "MenuAccelerators.h"

#include <gtest/gtest.h>

namespace vorlan::platform {
namespace {

TEST(MenuAccelerators, TheLetterAfterTheAmpersandAndNoneForAPlainOne) {
    EXPECT_EQ(AcceleratorOf("Save &As..."), 'A');
    EXPECT_EQ(AcceleratorOf("E&xit"), 'X');
    EXPECT_EQ(AcceleratorOf("1&0 pier.vrd"), '0');
    EXPECT_EQ(AcceleratorOf("Tom && Jerry"), 0);
    EXPECT_EQ(AcceleratorOf("Tom && &Jerry"), 'J');
    EXPECT_EQ(AcceleratorOf("Design Method"), 0);
    EXPECT_EQ(AcceleratorOf("trailing &"), 0);
}

TEST(MenuAccelerators, ListedItemsAreNumberedThenLettered) {
    EXPECT_EQ(ListItemCaption(0, "pier4.vrd"), "&1 pier4.vrd");
    EXPECT_EQ(ListItemCaption(8, "x"), "&9 x");
    EXPECT_EQ(ListItemCaption(9, "x"), "1&0 x");
    // the menu's own items hold A, C and D: the eleventh item takes B, the twelfth E
    EXPECT_EQ(ListItemCaption(10, "x", "ACD"), "&B x");
    EXPECT_EQ(ListItemCaption(11, "x", "ACD"), "&E x");
    EXPECT_EQ(ListItemCaption(10 + 26, "x"), "x"); // no letter left
    // a file name's "&" is no accelerator
    EXPECT_EQ(ListItemCaption(1, "R&D.vrd"), "&2 R&&D.vrd");
    EXPECT_EQ(AcceleratorOf(ListItemCaption(1, "R&D.vrd")), '2');
}

} // namespace
} // namespace vorlan::platform

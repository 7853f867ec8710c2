#include "HexFileData.h"
#include <gtest/gtest.h>
TEST(Image, Fresh) { THexFileData d(0, 0x7FFFF, 0); EXPECT_EQ(d.GetByte(0), 0xFF); }

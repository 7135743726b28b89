/*
 * Checks that InitComCtrlsThrough calls the bound system function once per call and passes it the
 * record. It returns true even when that function refuses, and false when the library or the
 * export cannot be bound. The fake library logs each call, and the fixture empties that log before
 * each test.
 */
#include <gtest/gtest.h>

#include "com_ctrls.h"
#include "fake_system_fixture.h"

namespace velkaro {
namespace {

using platform::SystemFunction;
using testing::kFakeBare;
using testing::kFakeSystem;
using testing::kNoSuchLibrary;

using InitComCtrlsTest = testing::FakeSystemTest;

TEST_F(InitComCtrlsTest, HandsTheRecordOverAndIsTrueThoughTheCallRefuses) {
    SystemFunction init(kFakeSystem, "InitCommonControlsEx");
    EXPECT_TRUE(mComCtrls::InitComCtrlsThrough(init));
    EXPECT_EQ(log->initCalls, 1);
    // 8 is the byte size of the record: the two 32-bit words the fake reads.
    EXPECT_EQ(log->initSize, 8u);
    EXPECT_EQ(log->initClasses, 0x200u);

    EXPECT_TRUE(mComCtrls::InitComCtrlsThrough(init));
    EXPECT_EQ(log->initCalls, 2);
}

TEST_F(InitComCtrlsTest, IsFalseWhenTheLibraryOrTheFunctionIsMissing) {
    SystemFunction noLibrary(kNoSuchLibrary, "InitCommonControlsEx");
    SystemFunction noFunction(kFakeBare, "InitCommonControlsEx");
    EXPECT_FALSE(mComCtrls::InitComCtrlsThrough(noLibrary));
    EXPECT_FALSE(mComCtrls::InitComCtrlsThrough(noFunction));
    // An unbound function is never called, so the log stays empty.
    EXPECT_EQ(log->initCalls, 0);
}

TEST(InitComCtrls, NeedsNothingOutsideWindows) { EXPECT_TRUE(InitComCtrls()); }

}  // namespace
}  // namespace velkaro

/*
 * Checks that Expected holds either a value or a Failure, and that asking for one while it holds
 * the other gives a plain no. A Failure keeps both its reason and the errno it came from.
 */
#include "Expected.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>

namespace {

enum class Done { Written, NothingToDo };

TEST(ExpectedTest, HoldsWhatWasDoneOrWhyNotAndNeverBoth) {
    const Expected<Done> written = Done::Written;
    EXPECT_TRUE(written.hasValue());
    EXPECT_FALSE(written.failed());
    EXPECT_TRUE(written.is(Done::Written));
    EXPECT_FALSE(written.is(Done::NothingToDo));
    EXPECT_FALSE(written.error().has_value());

    const Expected<Done> failed = Expected<Done>::failed(Failure::fromErrno(ENOSPC));
    EXPECT_FALSE(failed.hasValue());
    EXPECT_TRUE(failed.failed());
    EXPECT_FALSE(failed.is(Done::Written)) << "a failure is never reported as success";
    ASSERT_TRUE(failed.error().has_value());
    EXPECT_EQ(failed.error()->reason(), Failure::Reason::DiskFull);
    EXPECT_EQ(failed.error()->error(), ENOSPC);
}

TEST(ExpectedTest, TheReasonTravelsUpUnchanged) {
    const Failure below = Failure::noDocumentsDirectory(ENOTDIR);
    const Expected<std::string> middle = below;
    // Dereferencing error() gives the bare Failure, which converts to an Expected of another value
    // type. A caller can therefore pass on a failure from below without translating it.
    const Expected<int> above = *middle.error();
    EXPECT_EQ(*above.error(), below);
    EXPECT_EQ(above.error()->reason(), Failure::Reason::NoDocumentsDirectory);
    EXPECT_EQ(above.error()->error(), ENOTDIR);
}

} // namespace

// The electronic files of these tests carry the payment year of a fixed clock (September 2025),
// so their expected records do not change with the day the suite runs.
#include "document/FunctionsDate.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FixedClock final : public ::testing::Environment {
public:
    void SetUp() override {
        m_clock = std::make_unique<ScopedDateClock>(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    }
    void TearDown() override { m_clock.reset(); }

private:
    std::unique_ptr<ScopedDateClock> m_clock;
};

[[maybe_unused]] ::testing::Environment* const g_fixedClock =
    ::testing::AddGlobalTestEnvironment(new FixedClock);

} // namespace

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "case_names.h"
#include "plans.h"

namespace {

using converter::ConverterState;

ConverterState Started() {
  ConverterState state;
  converter::SetBaseFrequencies(state);
  return state;
}

// The channel number, every digit a float has: "channel_10_point_000001".
template <class Case>
std::string ChannelName(const testing::TestParamInfo<Case>& info) {
  std::ostringstream number;
  number << std::setprecision(9) << info.param.n;
  return case_names::Identifier("channel " + number.str());
}

struct CableCase {
  float n;
  float offset;
  long double shown;
  const char* typed = nullptr;  // where the typed number is not the stored one
};

class CablePlan : public ::testing::TestWithParam<CableCase> {};

TEST_P(CablePlan, GivesTheExactUnstoredSum) {
  ConverterState state = Started();
  state.ChannelNumber = GetParam().n;
  ASSERT_TRUE(converter::IsCableChannel(state.ChannelNumber));
  EXPECT_EQ(converter::CableFrequency(state), GetParam().shown);
  EXPECT_EQ(state.ChannelOffset, GetParam().offset);
  EXPECT_EQ(state.Frequency, 0.0f);  // the cable plan never touches it
}

INSTANTIATE_TEST_SUITE_P(Channels, CablePlan,
                         ::testing::Values(CableCase{1, 7, 105.25L}, CableCase{2, 14, 112.25L},
                                           CableCase{10, 70, 168.25L}, CableCase{11, 133, 231.25L},
                                           CableCase{20, 196, 294.25L}, CableCase{10.5f, 129.5f, 227.75L},
                                           CableCase{10.25f, 127.75f, 226}, CableCase{1.5f, 10.5f, 108.75L},
                                           CableCase{19.5f, 192.5f, 290.75L},
                                           // 10.0000001 stores as 10: still the lower band
                                           CableCase{10.0000001f, 70, 168.25L, "10.0000001"},
                                           CableCase{10.000001f, 126.00000762939453125f, 224.25000762939453125L},
                                           // one rounding of 7n + 56, not of 7n first
                                           CableCase{10.4f, 128.8000030517578125f, 227.0500030517578125L},
                                           // the sum is shown unrounded, not as its single-precision neighbour
                                           CableCase{1.1f, 7.700000286102294921875f, 105.950000286102294921875L}),
                         [](const auto& info) {
                           return info.param.typed ? case_names::Identifier(std::string("typed ") + info.param.typed)
                                                   : ChannelName(info);
                         });

struct AntennaCase {
  float n;
  float frequency;
};

class VhfPlan : public ::testing::TestWithParam<AntennaCase> {};

TEST_P(VhfPlan, GivesTheFrequencyOfItsBand) {
  ConverterState state = Started();
  state.VhfChannelNumber = GetParam().n;
  ASSERT_TRUE(converter::IsVhfChannel(state.VhfChannelNumber));
  converter::VhfFrequency(state);
  EXPECT_EQ(state.Frequency, GetParam().frequency);
}

INSTANTIATE_TEST_SUITE_P(Channels, VhfPlan,
                         ::testing::Values(AntennaCase{1, 49.75f}, AntennaCase{2, 59.25f}, AntennaCase{3, 77.25f},
                                           AntennaCase{4, 85.25f}, AntennaCase{5, 93.25f}, AntennaCase{6, 175.25f},
                                           AntennaCase{7, 183.25f}, AntennaCase{8, 191.25f}, AntennaCase{9, 199.25f},
                                           AntennaCase{10, 207.25f}, AntennaCase{11, 215.25f}, AntennaCase{12, 223.25f},
                                           AntennaCase{2.5f, 73.25f}, AntennaCase{5.5f, 171.25f},
                                           AntennaCase{6.5f, 179.25f}, AntennaCase{5.9f, 174.4499969482421875f}),
                         ChannelName<AntennaCase>);

class UhfPlan : public ::testing::TestWithParam<AntennaCase> {};

TEST_P(UhfPlan, GivesTheStoredFrequency) {
  ConverterState state = Started();
  state.ChannelNumber = GetParam().n;
  ASSERT_TRUE(converter::IsUhfChannel(state.ChannelNumber));
  converter::UhfFrequency(state);
  EXPECT_EQ(state.Frequency, GetParam().frequency);
}

INSTANTIATE_TEST_SUITE_P(Channels, UhfPlan,
                         ::testing::Values(AntennaCase{21, 471.25f}, AntennaCase{22, 479.25f}, AntennaCase{69, 855.25f},
                                           AntennaCase{21.5f, 475.25f}, AntennaCase{68.9f, 854.45001220703125f}),
                         ChannelName<AntennaCase>);

struct RangeCase {
  float n;
  bool cable;
  bool vhf;
  bool uhf;
};

class RangeTests : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTests, IncludeBothLimits) {
  EXPECT_EQ(converter::IsCableChannel(GetParam().n), GetParam().cable) << GetParam().n;
  EXPECT_EQ(converter::IsVhfChannel(GetParam().n), GetParam().vhf) << GetParam().n;
  EXPECT_EQ(converter::IsUhfChannel(GetParam().n), GetParam().uhf) << GetParam().n;
}

INSTANTIATE_TEST_SUITE_P(Limits, RangeTests,
                         ::testing::Values(RangeCase{0, false, false, false}, RangeCase{-1, false, false, false},
                                           RangeCase{-0.0f, false, false, false},
                                           RangeCase{0.99999988079071044921875f, false, false, false},
                                           RangeCase{0.5f, false, false, false}, RangeCase{1, true, true, false},
                                           RangeCase{12, true, true, false}, RangeCase{12.5f, true, false, false},
                                           RangeCase{13, true, false, false}, RangeCase{20, true, false, false},
                                           RangeCase{20.0000019073486328125f, false, false, false},
                                           RangeCase{20.99f, false, false, false}, RangeCase{21, false, false, true},
                                           RangeCase{69, false, false, true}, RangeCase{69.01f, false, false, false},
                                           RangeCase{70, false, false, false}),
                         ChannelName<RangeCase>);

TEST(VhfPlan, ChannelsBetweenOneAndTwoHaveNoBand) {
  for (float n : {1.0f, 1.5f, 1.9999999f, 2.0f}) {
    EXPECT_EQ(converter::IsInVhfGap(n), n != 1.0f && n != 2.0f) << n;
  }
}

TEST(Plans, FrequencyIsSharedByTheAntennaPlans) {
  ConverterState state = Started();
  state.ChannelNumber = 21;
  converter::UhfFrequency(state);
  state.VhfChannelNumber = 1.5f;  // no band: the 1-12 plan leaves the frequency alone
  converter::VhfFrequency(state);
  EXPECT_EQ(state.Frequency, 471.25f);
}

}  // namespace

/*
 * Checks the packing of a vector into bytes, enum listings, the animation-to-state mapping, price
 * changes and weighted random draws. The packing tests compare against a fixed byte stream, then
 * read odd values back and damage the stream. The draw tests use many samples, so their expected
 * counts carry a tolerance.
 */
#include "data/DataUtility.h"

#include <bit>

#include "data/Rewards.h"
#include "data/tables/RewardTables.h"
#include "support/TestApp.h"

namespace {

using namespace std::string_view_literals;
using Bytes = std::vector<std::uint8_t>;

// One line for each record of the stream that holds (1, -2, 0.5).
// clang-format off
constexpr std::string_view PackedVector =
    "\x00" "\x01\0\0\0" "\xFF\xFF\xFF\xFF" "\x01\0\0\0" "\0\0\0\0"
    "\x0C" "\x02\0\0\0" "\x06Harena"
    "\x05" "\x01\0\0\0" "\x13SerializableVector3" "\x03\0\0\0" "\x01x\x01y\x01z" "\0\0\0" "\x0B\x0B\x0B" "\x02\0\0\0"
    "\0\0\x80\x3F" "\0\0\0\xC0" "\0\0\0\x3F"
    "\x0B"sv;
// clang-format on

TEST(VectorPacking, HasTheBytesOfTheRecordFormat) {
    // The sv suffix gives the literal its full length; without it the text would end at its first
    // zero byte.
    EXPECT_EQ(DataUtility::ObjectToByteArray({1, -2, 0.5f}), Bytes(PackedVector.begin(), PackedVector.end()));
}

TEST(VectorPacking, ReadsBackBitForBit) {
    using Bits = std::array<std::uint32_t, 3>;
    // Negative zero, a NaN with a payload and the smallest subnormal. They are compared as
    // integers, because as floats a NaN differs from itself and negative zero equals zero.
    const Bits bits = {0x80000000, 0x7FC01234, 0x00000001};
    const Bytes packed = DataUtility::ObjectToByteArray(std::bit_cast<SerializableVector3>(bits));
    EXPECT_EQ(std::bit_cast<Bits>(DataUtility::ByteArrayToObject(packed)), bits);
}

TEST(VectorPacking, RefusesEveryOtherLengthAndEveryChangeOutsideTheValues) {
    const Bytes good = DataUtility::ObjectToByteArray({1, 2, 3});
    // Three floats of 4 bytes and one closing byte make 13.
    const std::size_t firstValue = good.size() - 13;
    for (std::size_t i = 0; i < good.size(); ++i) {
        EXPECT_THROW(DataUtility::ByteArrayToObject(std::span(good).first(i)), std::invalid_argument);
        // Any bit pattern is a valid float, so a change inside the values cannot be detected.
        if (i >= firstValue && i < firstValue + 12) continue;
        Bytes changed = good;
        changed[i] ^= 0x80;
        EXPECT_THROW(DataUtility::ByteArrayToObject(changed), std::invalid_argument) << i;
    }
    Bytes longer = good;
    longer.push_back(good.back());
    EXPECT_THROW(DataUtility::ByteArrayToObject(longer), std::invalid_argument);
}

TEST(DataUtility, ListsEnumsWithoutTheirNone) {
    EXPECT_EQ(DataUtility::EnumToListInt<EconomyType>(), (std::vector{0, 1}));
    EXPECT_EQ(DataUtility::EnumToListInt<StateType>(), (std::vector{1, 2, 3, 4, 5}));
    EXPECT_EQ(DataUtility::EnumCount<ItemType>(), 8);
    EXPECT_EQ(DataUtility::EnumCount<BoostItemType>(false), 8);
}

TEST(DataUtility, MapsAnimationsToStates) {
    std::string states;
    for (const AnimationType animation : DataUtility::EnumToList<AnimationType>()) {
        // Takes the first letter of each state, so one string holds the whole mapping in enum
        // order.
        states += engine::EnumName(DataUtility::IsStateType(animation, StateType::None)).front();
    }
    EXPECT_EQ(states, "IMMMMMNNAAAADNNNSSSSSSSSNNNNNNNN");
}

TEST(DataUtility, ChangesTheWholePartOfAPrice) {
    TestApp app;
    // Only the whole part changes: 4 * 1.5 = 6, and the ".99" stays as it was.
    EXPECT_EQ(DataUtility::ChangePriceLocal("$4.99", 50), "$6.99");
    EXPECT_EQ(DataUtility::ChangePriceLocal("20,50 kr", -25), "15,50 kr");
    EXPECT_EQ(DataUtility::ChangePriceLocal("¥120", 100), "¥240");
    for (const char* refused : {"free", "1,299.00", "99999999999999"})
        EXPECT_EQ(DataUtility::ChangePriceLocal(refused, 50), refused);
    EXPECT_EQ(app.TakeErrors("Cannot change the price"), 3);
}

TEST(WeightedPool, DrawsByWeight) {
    TestApp app;
    constexpr std::array Weights = {20, 0, 70, 10};
    ListRandomItem pool;
    // The weights add up to 100, so in 10,000 draws each item is expected its weight times 100.
    for (int id = 0; id < 4; ++id) pool.AddItem({id, 1, id == 2 ? ItemType::Gem : ItemType::Hero}, Weights[id]);

    std::array<int, 4> drawn{};
    for (int i = 0; i < 10'000; ++i) ++drawn.at(pool.RandomReward()->id);
    for (int id = 0; id < 4; ++id) EXPECT_NEAR(drawn[id], Weights[id] * 100, 150);
    // The tolerance above would let through up to 150 draws of the item without weight, so zero is
    // checked by itself.
    EXPECT_EQ(drawn[1], 0);
    // The hero weights are 20 + 0 + 10 = 30 of 100.
    EXPECT_FLOAT_EQ(pool.GetRate(ItemType::Hero), 0.3f);
    // Asking for nine gives no more than the four items there are, and the pool keeps its list
    // afterwards.
    EXPECT_EQ(pool.RandomRewards(9).size(), 4u);
    EXPECT_EQ(pool.GetListItem().front().id, 0);
}

TEST(WeightedPool, SurvivesHavingNoWeight) {
    TestApp app;
    ListRandomItem pool;
    EXPECT_EQ(pool.GetRate(ItemType::Gem), 0);
    EXPECT_TRUE(pool.RandomRewards(3).empty());
    EXPECT_EQ(pool.RandomReward(), std::nullopt);
    EXPECT_EQ(app.TakeErrors("sum rate point error"), 1);

    pool.AddItem({0, 5, ItemType::Gem}, 0);
    // A lone item without weight is still handed out, and two draws report the error just once.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(pool.RandomReward()->quantity, 5);
    EXPECT_EQ(app.TakeErrors("sum rate point error"), 1);
}

}  // namespace

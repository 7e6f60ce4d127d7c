#include "rules/KitAmounts.h"

#include <gtest/gtest.h>

namespace {

struct AmountCase {
    const char* name;
    rules::Household household;
    int gallons;
    int litres;
    int calories;
    int infantDays;
    int petDays;
};

class KitAmounts : public ::testing::TestWithParam<AmountCase> {};

TEST_P(KitAmounts, WaterAndFoodForTheHousehold) {
    const AmountCase& c = GetParam();
    const rules::WaterAmount water = rules::waterFor(c.household);
    const rules::FoodAmount food = rules::foodFor(c.household);
    EXPECT_EQ(water.gallons, c.gallons);
    EXPECT_EQ(water.litres, c.litres);
    EXPECT_EQ(food.calories, c.calories);
    EXPECT_EQ(food.infantDays, c.infantDays);
    EXPECT_EQ(food.petDays, c.petDays);
}

// {adults, children, infants, pets, days}
INSTANTIATE_TEST_SUITE_P(
    Households, KitAmounts,
    ::testing::Values(
        // 3 people, no pet, the home fortnight: 42 gallons is 158.99 litres.
        AmountCase{"threePeopleHome", {2, 1, 0, 0, 14}, 42, 159, (2 * 2000 + 1400) * 14, 0, 0},
        // A go-bag for the same family.
        AmountCase{"threePeopleGoBag", {2, 1, 0, 0, 3}, 9, 35, (2 * 2000 + 1400) * 3, 0, 0},
        // A pet adds a quart a day: 42 + 3.5 gallons, rounded up.
        AmountCase{"withOnePet", {2, 1, 0, 1, 14}, 46, 173, (2 * 2000 + 1400) * 14, 0, 14},
        // One adult and two pets for three days: 4.5 gallons; litres from the exact 17.03.
        AmountCase{"twoPetsGoBag", {1, 0, 0, 2, 3}, 5, 18, 2000 * 3, 0, 6},
        // An infant counts as a person for water, and on formula, not calories.
        AmountCase{"withAnInfant", {2, 0, 1, 0, 14}, 42, 159, 2 * 2000 * 14, 14, 0},
        AmountCase{"nobody", {0, 0, 0, 0, 14}, 0, 0, 0, 0, 0},
        AmountCase{"noDays", {2, 2, 1, 1, 0}, 0, 0, 0, 0, 0},
        AmountCase{"negativeCountsAsNone", {-1, 1, -3, -2, 3}, 3, 12, 1400 * 3, 0, 0}),
    [](const ::testing::TestParamInfo<AmountCase>& testCase) { return testCase.param.name; });

TEST(KitAmountsSource, NamesTheGuidanceAndTheExceptions) {
    const std::string_view source = rules::kKitAmountsSource;
    EXPECT_NE(source.find("Ready.gov"), std::string_view::npos);
    EXPECT_NE(source.find("one gallon of water a person a day"), std::string_view::npos);
    EXPECT_NE(source.find("hot weather"), std::string_view::npos);
}

} // namespace

#pragma once

#include <string_view>

namespace rules {

// Who the kit is for, and for how many days (3 for a go-bag, 14 for staying at home).
struct Household {
    int adults = 2;
    int children = 0;
    int infants = 0;
    int pets = 0;
    int days = 14;
};

// Where the amounts below come from, shown beside them so a family can check them.
inline constexpr std::string_view kKitAmountsSource =
    "Ready.gov, \"Build a Kit\" and \"Water\" (FEMA): one gallon of water a person a day, for "
    "drinking and sanitation; at least three days for evacuation, two weeks for home. Children, "
    "nursing mothers and people who are ill need more, and hot weather can double it. Pets: "
    "Ready.gov, \"Prepare your pets\": food and water for each pet; about a quart (a litre) of "
    "water a day for a cat or a medium-sized dog, more for a large one.";

inline constexpr double kLitresPerGallon = 3.785411784;
// Water a person drinks and washes with in a day.
inline constexpr double kGallonsPerPersonDay = 1.0;
// Water a pet drinks in a day: a quart, for a cat or a medium-sized dog.
inline constexpr double kGallonsPerPetDay = 0.25;
// Food a person eats in a day, in calories: an adult, and a child over one year.
inline constexpr int kCaloriesPerAdultDay = 2000;
inline constexpr int kCaloriesPerChildDay = 1400;

// The water a household needs, rounded up to whole gallons and whole litres.
struct WaterAmount {
    int gallons = 0;
    int litres = 0;
};

// The food a household needs: calories for the adults and children (infants live on formula or
// baby food, counted in days), and days of pet food.
struct FoodAmount {
    int calories = 0;
    int infantDays = 0; // formula or baby food, one infant for one day each
    int petDays = 0;
};

// Infants count as people for water (formula is made with it); pets at a quart a day each.
// Negative counts count as none.
[[nodiscard]] WaterAmount waterFor(const Household& household);
[[nodiscard]] FoodAmount foodFor(const Household& household);
// Adults, children and infants together.
[[nodiscard]] int peopleIn(const Household& household);

} // namespace rules

/*
 * Turns a household's head counts and days into water and food totals, passing the counts through
 * one clamp before they are multiplied.
 */
#include "rules/KitAmounts.h"

#include <algorithm>
#include <cmath>

namespace rules {

namespace {
int counted(int value) {
    // Clamped one by one, so a negative count cannot cancel another: 3 adults and -1 children are
    // 3 people.
    return std::max(0, value);
}

// Whole units, never below what is needed; the small epsilon keeps 42.0000001 at 42.
int roundedUp(double amount) {
    return static_cast<int>(std::ceil(amount - 1e-9));
}
} // namespace

int peopleIn(const Household& household) {
    return counted(household.adults) + counted(household.children) + counted(household.infants);
}

WaterAmount waterFor(const Household& household) {
    const int days = counted(household.days);
    const double gallons = (peopleIn(household) * kGallonsPerPersonDay +
                            counted(household.pets) * kGallonsPerPetDay) *
                           days;
    // Litres come from the unrounded gallons: 2 adults and a pet for 14 days need 31.5, giving 32
    // gallons and 120 litres, not the 122 that 32 gallons would make.
    return {roundedUp(gallons), roundedUp(gallons * kLitresPerGallon)};
}

FoodAmount foodFor(const Household& household) {
    const int days = counted(household.days);
    return {(counted(household.adults) * kCaloriesPerAdultDay +
             counted(household.children) * kCaloriesPerChildDay) *
                days,
            counted(household.infants) * days, counted(household.pets) * days};
}

} // namespace rules
